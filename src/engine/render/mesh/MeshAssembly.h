#pragma once

#include <map>

#include "engine/render/mesh/Geometry.h"
#include "engine/render/mesh/MeshPart.h"

namespace tumble {

// All the triangles of a part and the parts within it, by material slot. `fineness` scales the number of
// segments in curves.
std::map<int, Geometry> AssembleMesh(const MeshPart& root, float fineness = 1);

}  // namespace tumble
