#pragma once

#include "engine/render/mesh/Geometry.h"

namespace tumble {

// One triangle that covers the whole picture, in clip space.
inline Geometry ScreenTriangle() {
  return {.Vertices = {{{-1, -1, 0}}, {{-1, 3, 0}}, {{3, -1, 0}}}, .Indices = {0, 1, 2}};
}

}  // namespace tumble
