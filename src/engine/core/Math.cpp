#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tumble {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, AxisY) * glm::angleAxis(angles.x, AxisX) * glm::angleAxis(angles.z, AxisZ);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
  // Looking straight up or down, yaw and roll turn about the same axis; it all counts as yaw.
  if (std::abs(axes[2].y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward) {
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return FromEuler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0)));
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians) {
  const Vec3 normal = glm::cross(from, to);
  if (std::atan2(glm::length(normal), glm::dot(from, to)) <= maxRadians) return to;
  // Opposite directions leave the way round open; turning about the vertical keeps a walker on the ground.
  const Vec3 axis = NormalizeOrZero(normal);
  return glm::angleAxis(maxRadians, axis == Vec3(0) ? AxisY : axis) * from;
}

float PingPong(float value, float length) { return length - std::abs(glm::mod(value, 2 * length) - length); }

int Truncate(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace tumble
