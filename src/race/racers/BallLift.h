#pragma once

#include "engine/scene/Component.h"

namespace tumble {

// A ball is carried level with its racer's feet, which on stairs and slopes is inside the ground or above it.
// This shifts the ball's model, and not its collider, onto the ground that is under it.
class BallLift : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnLateFrame() override;

  Ref<Node> _ball;
  Ref<Node> _model;
};

}  // namespace tumble
