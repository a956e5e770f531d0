#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x to the right, y up, z forward. On the screen y points up too.
namespace tumble {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 AxisX{1, 0, 0};
inline const Vec3 AxisY{0, 1, 0};
inline const Vec3 AxisZ{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

// An upright rectangle, from its bottom left corner to its top right one.
struct Area {
  Vec2 Min{0};
  Vec2 Max{0};

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
  bool operator==(const Area&) const = default;
};

// Euler angles are in degrees and apply as roll (z), then pitch (x, positive looks down), then yaw (y,
// positive turns right).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

// The upright rotation that points +z along `forward`; none for the zero vector.
Quat LookRotation(Vec3 forward);

// Turns a unit direction toward another by at most `maxRadians`.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxRadians);

// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V NormalizeOrZero(V vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : V(0);
}

template <class V>
float SquaredLength(V vector) {
  return glm::dot(vector, vector);
}

// Rises from 0 to `length`, falls back to 0, and so on.
float PingPong(float value, float length);

// Cuts the fraction off toward zero, stopping at the ends of the range. NaN gives 0.
int Truncate(double value);

}  // namespace tumble
