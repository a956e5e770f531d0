#include "engine/motion/VirtualCamera.h"

#include <cmath>

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Fields.h"

namespace tumble {
namespace {

// After `damping` seconds a twentieth of the way is left, whatever the frame rate.
Vec3 Approach(std::optional<Vec3> from, Vec3 to, Vec3 damping, float seconds) {
  constexpr float Decay = 3;
  for (int i = 0; from && i < 3; ++i) {
    if (damping[i] > 0) to[i] += ((*from)[i] - to[i]) * std::exp(-Decay * seconds / damping[i]);
  }
  return to;
}

}  // namespace

void VirtualCamera::Describe(Fields& fields) {
  fields("follow", Follow);
  fields("look_at", LookAt);
  fields("follow_offset", FollowOffset);
  fields("aim_offset", AimOffset);
  fields("priority", Priority);
  fields("field_of_view", FieldOfView);
  fields("damping", Damping);
  fields("blend_time", BlendTime);
  fields("blend_reach", BlendReach);
}

void VirtualCamera::OnEnable() { ActiveSet<VirtualCamera>::Add(*this); }
void VirtualCamera::OnDisable() { ActiveSet<VirtualCamera>::Remove(*this); }

void VirtualCamera::Track(float seconds) {
  Node& node = GetNode();
  const Vec3 before = node.Position();
  if (Follow) {
    _followed = Approach(_followed, Follow->Position() + FollowOffset, Damping, seconds);
    node.SetPosition(*_followed);
  }
  if (LookAt) {
    _focus = Approach(_focus, LookAt->Position() + AimOffset, Damping, seconds);
    node.LookAt(*_focus);
  } else if (_focus) {
    // The focus travels along, so that a new target is picked up without a jerk.
    *_focus += node.Position() - before;
  }
}

VirtualCamera::Shot VirtualCamera::CurrentShot() const {
  const Node& node = GetNode();
  return {node.Position(), _focus.value_or(node.Position() + node.Forward()), FieldOfView};
}

}  // namespace tumble
