#pragma once

#include "engine/core/Math.h"

namespace tumble {

// Sets off confetti to the left and right of a winner.
void CreateClearEffects(Vec3 position);

}  // namespace tumble
