/*
 * Puts mesh triangles into world space and tests them against points from above, ignoring height.
 */
#include "support/Triangles.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Node.h"

namespace tumble {

std::vector<Triangle> TrianglesOf(const MeshRenderer& renderer, int slot) {
  std::vector<Triangle> triangles;
  const Geometry& geometry = renderer.GetMesh()->Surfaces().at(slot).Triangles();
  // One or two indices left over at the end make no triangle and are skipped.
  for (size_t i = 0; i + 2 < geometry.Indices.size(); i += 3) {
    Triangle& triangle = triangles.emplace_back();
    for (size_t corner = 0; corner < 3; ++corner) {
      const Vec3 local = geometry.Vertices[geometry.Indices[i + corner]].Position;
      triangle[corner] = Vec3(renderer.GetNode().WorldMatrix() * Vec4(local, 1));
    }
  }
  return triangles;
}

bool Covers(const Triangle& t, Vec3 point) {
  // For a (0, 0), b (1, 0) and p (0, 1) in (x, z) this is 1; swapping a and b gives -1.
  const auto side = [](Vec3 a, Vec3 b, Vec3 p) {
    return (b.x - a.x) * (p.z - a.z) - (p.x - a.x) * (b.z - a.z);
  };
  const float ab = side(t[0], t[1], point), bc = side(t[1], t[2], point), ca = side(t[2], t[0], point);
  // Either winding counts, and so does a point on an edge, where a side is 0.
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

}  // namespace tumble
