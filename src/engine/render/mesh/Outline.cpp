/*
 * Gives outlines the normals and miters needed to sweep them into surfaces, and cuts polygons into
 * triangles for flat faces. Direction matters throughout: normals lie to the right of the way,
 * which is outward on a counter-clockwise polygon, and ear clipping expects that same order.
 */
#include "engine/render/mesh/Outline.h"

#include <algorithm>
#include <numeric>

namespace tumble {

namespace {

// A corner that turns by more than about 50 degrees is sharp.
constexpr float SmoothCornerCosine = 0.64f;
// Keeps the miter of a needle-sharp corner from shooting off.
constexpr float ShortestMiterDivisor = 0.25f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 RightOf(Vec2 from, Vec2 to) { return NormalizeOrZero(Vec2(to.y - from.y, from.x - to.x)); }

bool IsInside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  // The ear's own corners are tested too, and so are points repeated in the same place. Since
  // edges count as inside, they would block the ear.
  if (point == a || point == b || point == c) return false;
  return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

}  // namespace

std::vector<OutlinePoint> WithNormals(std::span<const Vec2> points, bool isClosed) {
  const size_t count = points.size();
  std::vector<OutlinePoint> outline;
  for (size_t i = 0; i < count; ++i) {
    Vec2 before = RightOf(points[(i + count - 1) % count], points[i]);
    Vec2 after = RightOf(points[i], points[(i + 1) % count]);
    // The ends of an open line have one neighbour, whose normal serves for both sides.
    if (!isClosed && i == 0) before = after;
    if (!isClosed && i + 1 == count) after = before;

    const float cosine = glm::dot(before, after);
    // At a square corner with normals (0, -1) and (1, 0) the cosine is 0 and the miter (1, -1),
    // one unit out from both edges.
    const Vec2 miter = (before + after) / std::max(1 + cosine, ShortestMiterDivisor);
    if (cosine > SmoothCornerCosine) {
      outline.push_back({points[i], glm::normalize(before + after), miter});
    } else {
      outline.insert(outline.end(), {{points[i], before, miter}, {points[i], after, miter}});
    }
  }
  if (isClosed) outline.push_back(outline.front());
  return outline;
}

bool IsClockwise(std::span<const Vec2> polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return area < 0;
}

std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> polygon) {
  std::vector<uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<uint32_t, 3>> triangles;

  // Clips one ear after another. An outline that crosses itself runs out of ears and keeps a hole.
  for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    const auto isInEar = [&](uint32_t corner) { return IsInside(polygon[corner], a, b, c); };
    // Rejects a corner that bends inward. A straight one can pass, and AddTriangle later drops its
    // triangle, which has no area.
    if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInEar)) {
      ++misses;
      continue;
    }
    triangles.push_back(ear);
    left.erase(left.begin() + ptrdiff_t(i));
    misses = 0;
  }
  return triangles;
}

}  // namespace tumble
