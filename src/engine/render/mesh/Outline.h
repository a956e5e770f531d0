#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

// Plane figures and curves, from which the shapes are swept.
namespace tumble {

struct OutlinePoint {
  Vec2 Position;
  Vec2 Normal;
  // The move that takes the outline outward by one unit on both sides of this point.
  Vec2 Miter{0};
};

// Adds normals, which point to the right of the way. A sharp corner comes out twice, once for each side,
// and a closed outline ends where it began.
std::vector<OutlinePoint> WithNormals(std::span<const Vec2> points, bool isClosed);

bool IsClockwise(std::span<const Vec2> polygon);
// Cuts a counter-clockwise polygon into triangles of indices.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> polygon);

// A Catmull-Rom curve through the points.
template <class V>
std::vector<V> CurveThrough(const std::vector<V>& points, bool isClosed) {
  constexpr int StepsPerSpan = 4;
  const int count = int(points.size());
  const auto at = [&](int i) { return points[isClosed ? (i + count) % count : glm::clamp(i, 0, count - 1)]; };
  std::vector<V> curve;
  for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
    const V a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < StepsPerSpan; ++step) {
      const float t = float(step) / StepsPerSpan;
      curve.push_back(
          b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  if (!isClosed) curve.push_back(points.back());
  return curve;
}

}  // namespace tumble
