#pragma once

#include "engine/render/gl/Texture.h"

namespace tumble {

// The repeating texture that snow, water, magma, ice and clouds are all drawn from:
//   red     billows
//   green   wind-blown drifts, as they look lit from one side
//   blue    fine grain
//   alpha   cells: 0 on the borders between them, rising toward their middles
gl::Texture MakeNoiseTexture();

}  // namespace tumble
