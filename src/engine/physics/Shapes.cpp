/*
 * Geometry for boxes turned any way and for capsules that always stand upright; a sphere is a
 * capsule of half length 0. The public functions give bounds, overlap, the gap between box and
 * capsule, and the height of a box under a point. Most of them rest on projecting onto a box's
 * axes or on finding the nearest point of a shape.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <limits>

namespace tumble {
namespace {

Vec3 NearestOnAxis(const CapsuleShape& capsule, Vec3 point) {
  const float height = std::clamp(point.y - capsule.Center.y, -capsule.HalfLength, capsule.HalfLength);
  return capsule.Center + AxisY * height;
}

Vec3 NearestInBox(const BoxShape& box, Vec3 point) {
  // A vector times the matrix projects it onto the axes, which undoes the box's rotation because
  // they are orthonormal.
  const Vec3 local = (point - box.Center) * box.Axes;
  return box.Center + box.Axes * glm::clamp(local, -box.HalfSize, box.HalfSize);
}

float ReachAlong(const BoxShape& box, Vec3 direction) {
  // Half the box's width along the direction, in the direction's own length.
  return glm::dot(glm::abs(direction * box.Axes), box.HalfSize);
}

Vec3 Reach(const CapsuleShape& capsule) { return capsule.Radius + AxisY * capsule.HalfLength; }
Vec3 Reach(const BoxShape& box) {
  return {ReachAlong(box, AxisX), ReachAlong(box, AxisY), ReachAlong(box, AxisZ)};
}

// A shape without size overlaps nothing, not even what surrounds it.
bool HasSize(const CapsuleShape& capsule) { return capsule.Radius > 0; }
bool HasSize(const BoxShape& box) { return box.HalfSize != Vec3(0); }

bool Touch(const CapsuleShape& a, const CapsuleShape& b) {
  // Lengthening one axis by the other's half length lets the other shrink to its centre. With half
  // lengths 1 and 0.5 and centres 2 apart in height, 0.5 is left between the axes.
  const CapsuleShape both{a.Center, a.HalfLength + b.HalfLength};
  return glm::distance(NearestOnAxis(both, b.Center), b.Center) <= a.Radius + b.Radius;
}

bool Touch(const BoxShape& box, const CapsuleShape& capsule) {
  return glm::length(Gap(box, capsule)) <= capsule.Radius;
}

bool Touch(const CapsuleShape& capsule, const BoxShape& box) { return Touch(box, capsule); }

// Two boxes are apart exactly when a face's normal or the normal of two edges separates them.
bool Touch(const BoxShape& a, const BoxShape& b) {
  const auto separates = [&](Vec3 axis) {
    // Parallel edges give a cross product near 0, and the small margin keeps rounding from making
    // it count as separating.
    return std::abs(glm::dot(b.Center - a.Center, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis) + 1e-5f;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.Axes[i]) || separates(b.Axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(a.Axes[i], b.Axes[j]))) return false;
    }
  }
  return true;
}

}  // namespace

Extent ExtentOf(const Shape& shape) {
  return std::visit(
      [](const auto& it) {
        return Extent{it.Center - Reach(it), it.Center + Reach(it)};
      },
      shape);
}

bool Overlaps(const Shape& a, const Shape& b) {
  return std::visit([](const auto& x, const auto& y) { return HasSize(x) && HasSize(y) && Touch(x, y); }, a,
                    b);
}

Vec3 Gap(const BoxShape& box, const CapsuleShape& capsule) {
  // Going back and forth between two convex shapes closes in on their nearest points.
  constexpr int Rounds = 6;
  Vec3 inBox = box.Center;
  for (int i = 0; i < Rounds; ++i) inBox = NearestInBox(box, NearestOnAxis(capsule, inBox));
  // Points from the box to the capsule's axis, not its surface, so callers compare its length with
  // the radius.
  return NearestOnAxis(capsule, inBox) - inBox;
}

std::optional<float> SurfaceBelow(const BoxShape& box, Vec3 point) {
  // Follows a ray straight down in the box's own space and narrows the stretch that lies between
  // each pair of faces.
  const Vec3 origin = (point - box.Center) * box.Axes;
  const Vec3 down = -AxisY * box.Axes;
  float enters = std::numeric_limits<float>::lowest();
  float leaves = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    // The ray runs along these faces, so it is either between them all the way or never.
    if (std::abs(down[i]) < 1e-6f) {
      if (std::abs(origin[i]) > box.HalfSize[i]) return std::nullopt;
      continue;
    }
    const float first = (-box.HalfSize[i] - origin[i]) / down[i];
    const float second = (box.HalfSize[i] - origin[i]) / down[i];
    enters = std::max(enters, std::min(first, second));
    leaves = std::min(leaves, std::max(first, second));
  }
  // A negative entry means that the point is inside the box or already below its top, which yields
  // no surface.
  if (enters < 0 || enters > leaves) return std::nullopt;
  // From height 5 over an upright box of half height 1 centred at 0, the ray enters at 4 and the
  // surface is at 1.
  return point.y - enters;
}

}  // namespace tumble
