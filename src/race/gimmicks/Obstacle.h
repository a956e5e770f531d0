#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tumble {

class MeshRenderer;

// What gimmicks and after-gimmicks have in common: each stands in one racer's lane, wears that lane's colour
// and takes up a stretch of the course.
class Obstacle : public Component {
 public:
  // Call once the obstacle stands in its place.
  virtual void Init(int charaId) { CharacterID = charaId; }
  virtual void SetMaterial();

  // From the obstacle's origin to that of whatever follows it.
  Vec3 Span() const { return {0, Height, Depth}; }

  void Describe(Fields& fields) override;

  float Depth = 0;
  float Height = 0;
  // Carries the trigger tagged "End".
  Ref<Node> EndTransform;
  int CharacterID = 0;

 private:
  std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace tumble
