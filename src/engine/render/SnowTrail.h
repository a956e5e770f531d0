#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace tumble {

// The groove that a rolling ball leaves in ground whose material takes trails. Its own node is at the height
// of the ground; the groove runs beneath the ball and is as wide as the ball's node is scaled in the world.
//
//   "SnowTrail": { "ball": "SnowBall" }
class SnowTrail : public Renderer {
 public:
  void Describe(Fields& fields) override;

  bool IsDrawing = false;

 private:
  Ref<Node> _ball;
};

}  // namespace tumble
