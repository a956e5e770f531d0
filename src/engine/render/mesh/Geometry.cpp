/*
 * Builds triangle meshes in memory and holds the matrix helpers they need. Vertices go in first,
 * and AddTriangle and JoinRows then refer to them by index; the normals of the vertices decide
 * which side of a triangle is its front. Append merges a moved copy of another mesh and keeps
 * fronts and normals right under mirroring.
 */
#include "engine/render/mesh/Geometry.h"

namespace tumble {

namespace {
constexpr float SmallestArea = 1e-9f;
}

void Bounds::Include(Vec3 point) {
  Min = glm::min(Min, point);
  Max = glm::max(Max, point);
}

// Gives an upright box around the turned one. Absolute values keep opposite directions from
// cancelling out: extents of (2, 1, 0) turned by 90 degrees about z become (1, 2, 0).
Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  Vec3 extents(0);
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(matrix[axis])) * Extents()[axis];
  return {center - extents, center + extents};
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 corner = Vertices[a].Position;
  const Vec3 front = glm::cross(Vertices[b].Position - corner, Vertices[c].Position - corner);
  // The cross product is twice the area in length, and near zero it has no dependable direction.
  if (glm::length(front) < SmallestArea) return;
  if (glm::dot(front, Vertices[a].Normal + Vertices[b].Normal + Vertices[c].Normal) < 0) std::swap(b, c);
  Indices.insert(Indices.end(), {a, b, c});
}

// Works on the last vertices, which must have been pushed row by row. With 10 vertices, 2 rows of
// 3 start at 4, and the first cell has the corners 4, 5, 7 and 8.
void Geometry::JoinRows(size_t rows, size_t columns) {
  const size_t first = Vertices.size() - rows * columns;
  for (size_t row = 0; row + 1 < rows; ++row) {
    for (size_t column = 0; column + 1 < columns; ++column) {
      const auto here = uint32_t(first + row * columns + column);
      const auto next = uint32_t(here + columns);
      AddTriangle(here, here + 1, next);
      AddTriangle(here + 1, next + 1, next);
    }
  }
}

void Geometry::Append(const Geometry& other, const Mat4& matrix, Vec4 tint) {
  const auto first = uint32_t(Vertices.size());
  const glm::mat3 normalMatrix = NormalMatrix(matrix);
  for (const Vertex& vertex : other.Vertices) {
    const Vec3 normal = normalMatrix * vertex.Normal;
    // A normal of zero length stays zero instead of dividing by zero.
    const float length = std::max(glm::length(normal), std::numeric_limits<float>::min());
    Vertices.push_back({matrix * Vec4(vertex.Position, 1), normal / length, vertex.Tint.Unpacked() * tint});
  }
  // Mirroring turns a triangle's front to the back, so its corners are then taken as 0, 2, 1.
  const size_t second = IsMirroring(matrix) ? 2 : 1;
  for (size_t i = 0; i < other.Indices.size(); i += 3) {
    for (const size_t corner : {size_t(0), second, 3 - second})
      Indices.push_back(first + other.Indices[i + corner]);
  }
}

Bounds Geometry::Measure() const {
  Bounds bounds;
  for (const Vertex& vertex : Vertices) bounds.Include(vertex.Position);
  return bounds;
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
  // Cofactors serve where an inverse would not: a node may be scaled to nothing along an axis.
  const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
  // Cofactors are the inverse transpose times the determinant. A negative determinant would turn
  // normals inward, hence the sign change; the lengths are left for the caller to correct.
  const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
  return IsMirroring(matrix) ? -cofactors : cofactors;
}

bool IsMirroring(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the node's own axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace tumble
