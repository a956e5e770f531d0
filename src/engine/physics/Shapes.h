#pragma once

#include <optional>
#include <variant>

#include "engine/core/Math.h"

namespace tumble {

// An upright capsule in the world. With no length it is a sphere.
struct CapsuleShape {
  Vec3 Center{0};
  // From the centre to the middle of either cap.
  float HalfLength = 0;
  float Radius = 0;
};

struct BoxShape {
  Vec3 Center{0};
  Vec3 HalfSize{0};
  glm::mat3 Axes{1};
};

using Shape = std::variant<CapsuleShape, BoxShape>;

// The box along the world's axes that holds a shape; comparing two is a cheap first test.
struct Extent {
  Vec3 Min{0};
  Vec3 Max{0};

  bool Meets(const Extent& other) const {
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
  }
};

Extent ExtentOf(const Shape& shape);
// A shape of no size overlaps nothing.
bool Overlaps(const Shape& a, const Shape& b);
// The shortest way from the box to the capsule's axis; zero when the axis is inside.
Vec3 Gap(const BoxShape& box, const CapsuleShape& capsule);
// The height at which something dropped from `point` lands on the box, if it does.
std::optional<float> SurfaceBelow(const BoxShape& box, Vec3 point);

}  // namespace tumble
