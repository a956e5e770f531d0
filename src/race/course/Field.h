#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tumble {

// A stretch of open snow. It knows the rectangle in which racers may run.
class Field : public Component {
 public:
  // Call once the field stands in its place.
  virtual void Init();

  // A point (x, z) of the walkable rectangle.
  Vec2 GetRandomPosition() const;
  // The nearest position above or below the walkable rectangle.
  Vec3 Clamp(Vec3 position) const;

  void Describe(Fields& fields) override;

  float Depth = 0;
  float Width = 0;
  Ref<Node> SnowParticle;
  bool IsGoal = false;
  float MinX = 0;
  float MaxX = 0;
  float MinZ = 0;
  float MaxZ = 0;
};

// The field behind the finish line.
class Goal : public Field {
 public:
  void Init() override;
};

}  // namespace tumble
