#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tumble {

// A stretch of open snow between two banks. It knows the rectangle in which racers may run, and how far their
// balls may roll: up to the banks at its sides and far edge, up to the lip of its near edge, and out over the
// far edge only through the gap in front of a lane's pad.
class Field : public Component {
 public:
  // Call once the field stands in its place and the racers are there, since its banks leave gaps at their
  // lanes.
  virtual void Init();

  // A point (x, z) of the walkable rectangle that a racer reaches even when its ball sticks out this far
  // ahead.
  Vec2 GetRandomPosition(float ballReach) const;
  Area ReachableArea(float ballReach) const;
  // The nearest position above or below the walkable rectangle.
  Vec3 Clamp(Vec3 position) const;
  // The nearest place for the centre of a ball of that radius. In front of the pad at padX it may leave the
  // field.
  Vec3 HoldBall(Vec3 center, float radius, std::optional<float> padX) const;

  void Describe(Fields& fields) override;

  float Depth = 0;
  // Between the inner feet of the side banks.
  float Width = 0;
  Ref<Node> SnowParticle;
  bool IsGoal = false;
  float MinX = 0;
  float MaxX = 0;
  float MinZ = 0;
  float MaxZ = 0;

 private:
  // What a ball may not roll out of, seen from above.
  Area BallArea() const;
  // How far beside its pad a ball that is pushed against the far edge is turned toward the pad.
  float FunnelReach(float padX, float radius) const;
  void LayFarBank();

  // The far bank is laid as pieces of this, stretched along x, under this node.
  Asset<Template> _bankPiece;
  Ref<Node> _banks;
  // The middles of the lanes' pads, from left to right.
  std::vector<float> _pads;
};

// The field behind the finish line.
class Goal : public Field {
 public:
  void Init() override;
};

}  // namespace tumble
