#pragma once

#include <map>

#include "engine/render/mesh/Geometry.h"
#include "engine/render/mesh/MeshPart.h"

namespace tumble {

struct MeshQuality {
  // Scales the number of segments in curves.
  float Fineness = 1;
  // A part that is smaller in every direction is left out.
  float SmallestPart = 0;
};

// All the triangles of a part and the parts within it, by material slot.
std::map<int, Geometry> AssembleMesh(const MeshPart& root, MeshQuality quality);

}  // namespace tumble
