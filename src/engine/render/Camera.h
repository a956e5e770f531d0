#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace tumble {

class RenderTexture;

// Looks along its node's +z.
//
//   "Camera": { "field_of_view": 60, "near": 0.5, "far": 220, "stage": null }
//
// A camera with a "stage" is a preview camera, and stands below that node itself. It alone sees what is
// below the stage, in a light of its own, on a transparent background, whatever the stage's place and scale.
// It draws only while it has a target texture.
class Camera : public Component {
 public:
  // The camera that draws the window: the last one without a stage to become active. Nothing if there is
  // none.
  static Camera* Main();

  Node* Stage() const { return _stage; }
  void SetStage(Node* stage) { _stage = stage; }

  Mat4 Projection(float aspect) const;
  // The point behind a pixel of the window, counted from its bottom left. z is the depth along the view.
  Vec3 ScreenToWorld(Vec3 point) const;

  void Describe(Fields& fields) override;

  // Vertical, in degrees. A picture narrower than 9:16 sees more above and below, so as to lose nothing at
  // the sides.
  float FieldOfView = 60;
  std::shared_ptr<RenderTexture> TargetTexture;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the picture's width and height at a depth of 1.
  Vec2 HalfExtent(float aspect) const;

  float _near = 0.5f;
  float _far = 220;
  Ref<Node> _stage;
};

}  // namespace tumble
