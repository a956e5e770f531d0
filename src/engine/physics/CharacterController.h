#pragma once

#include "engine/physics/Collider.h"

namespace tumble {

// An upright capsule that stands on its node's origin. It walks on solid boxes, up steps and ramps, and
// slides along what is too high to climb. Controllers pass through each other, so that none can pin another.
// Fields: "radius", "height", "step_height".
class CharacterController : public Collider {
 public:
  // Gravity is the caller's business. A disabled controller does not move.
  void Move(Vec3 displacement);
  // Whether the last move ended on something solid.
  bool IsGrounded() const { return _isGrounded; }

  void Describe(Fields& fields) override;

 private:
  Shape MakeShape() const override;
  CapsuleShape BodyAbove(Vec3 feet, float clearance) const;
  std::vector<BoxShape> SolidsWithin(float distance);
  Vec3 StepAside(Vec3 from, Vec3 to, const std::vector<BoxShape>& solids) const;
  std::optional<float> GroundAt(Vec3 feet, const std::vector<BoxShape>& solids) const;

  float _radius = 0.5f;
  float _height = 2;
  float _stepHeight = 0.5f;
  bool _isGrounded = false;
};

}  // namespace tumble
