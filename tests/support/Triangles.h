#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace tumble {

class MeshRenderer;

using Triangle = std::array<Vec3, 3>;

// The corners of a renderer's triangles in that slot, where they are drawn.
std::vector<Triangle> TrianglesOf(const MeshRenderer& renderer, int slot);
// Whether the triangle covers (x, z) seen from above.
bool Covers(const Triangle& triangle, Vec3 point);

}  // namespace tumble
