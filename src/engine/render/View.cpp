/*
 * Tests boxes against a projection's six clip planes, whose normals point inward; they stay
 * unnormalised because only the sign counts.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace tumble {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  size_t next = 0;
  for (int axis = 0; axis < 3; ++axis) {
    _planes[next++] = rows[3] + rows[axis];
    _planes[next++] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec4 center(box.Center(), 1);
  const Vec3 extents = box.Extents();
  // Measures the corner that lies farthest along the plane's normal.
  return std::ranges::all_of(_planes, [&](Vec4 plane) {
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
  });
}

}  // namespace tumble
