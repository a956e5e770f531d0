#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Fields.h"

namespace tumble {
namespace {

// A move is made in strides this short, so that it passes through nothing and takes stairs one by one.
constexpr float Stride = 0.1f;
constexpr int MaxStrides = 64;
constexpr float GroundTolerance = 0.02f;

}  // namespace

void CharacterController::Describe(Fields& fields) {
  fields("radius", _radius);
  fields("height", _height);
  fields("step_height", _stepHeight);
}

Shape CharacterController::MakeShape() const { return BodyAbove(GetNode().Position(), 0); }

CapsuleShape CharacterController::BodyAbove(Vec3 feet, float clearance) const {
  const float halfLength = std::max((_height - clearance) / 2 - _radius, 0.0f);
  return {feet + AxisY * (clearance + _radius + halfLength), halfLength, _radius};
}

void CharacterController::Move(Vec3 displacement) {
  const float distance = glm::length(displacement);
  if (!IsActiveAndEnabled() || !std::isfinite(distance)) return;

  const auto solids = SolidsWithin(distance + _stepHeight);
  const int strides = std::clamp(Truncate(std::ceil(distance / Stride)), 1, MaxStrides);
  const Vec3 start = GetNode().Position();
  // What the solids have added to the move. Keeping it apart makes an unhindered move exact.
  Vec3 detour(0);
  Vec3 feet = start;
  for (int i = 1; i <= strides; ++i) {
    const Vec3 unhindered = start + displacement * (static_cast<float>(i) / static_cast<float>(strides));
    const Vec3 wanted = unhindered + detour;
    Vec3 next = StepAside(feet, wanted, solids);
    const auto ground = GroundAt({next.x, std::max(feet.y, next.y), next.z}, solids);
    _isGrounded = ground && next.y <= *ground + GroundTolerance;
    if (ground) next.y = std::max(next.y, *ground);
    detour += next - wanted;
    feet = next;
  }
  GetNode().SetPosition(feet);
}

std::vector<BoxShape> CharacterController::SolidsWithin(float distance) {
  const Extent reach{WorldExtent().Min - distance, WorldExtent().Max + distance};
  std::vector<BoxShape> solids;
  ActiveSet<Collider>::ForEach([&](Collider& collider) {
    if (collider.IsTrigger() || !reach.Meets(collider.WorldExtent())) return;
    if (const auto* box = std::get_if<BoxShape>(&collider.WorldShape())) solids.push_back(*box);
  });
  return solids;
}

Vec3 CharacterController::StepAside(Vec3 from, Vec3 to, const std::vector<BoxShape>& solids) const {
  for (const BoxShape& solid : solids) {
    // What is lower than a step is no wall. Nor is a box that has appeared around the body: it may walk out.
    const Vec3 gap = Gap(solid, BodyAbove({to.x, from.y, to.z}, _stepHeight));
    if (SquaredLength(gap) >= _radius * _radius) continue;
    const Vec3 sideways(gap.x, 0, gap.z);
    const float needed = std::sqrt(_radius * _radius - gap.y * gap.y);
    to += NormalizeOrZero(sideways) * (needed - glm::length(sideways));
  }
  return to;
}

std::optional<float> CharacterController::GroundAt(Vec3 feet, const std::vector<BoxShape>& solids) const {
  std::optional<float> highest;
  for (const BoxShape& solid : solids)
    highest = std::max(highest, SurfaceBelow(solid, feet + AxisY * _stepHeight));
  return highest;
}

}  // namespace tumble
