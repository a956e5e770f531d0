#pragma once

#include "engine/render/mesh/Geometry.h"
#include "engine/render/mesh/MeshPart.h"

namespace tumble {

// The bare surface of a part's shape, before it is deformed, painted and placed. `fineness` scales the number
// of segments in its curves.
Geometry MakeShape(const MeshPart& part, float fineness);

}  // namespace tumble
