#pragma once

#include "engine/core/Math.h"

namespace tumble {

class RandomSource;

// A point anywhere from -limit to limit.
Vec3 Within(RandomSource& random, Vec3 limit);

// Three numbers from -1 to 1 that depend on nothing but the cell.
Vec3 CellHash(glm::ivec3 cell);

// Three smooth noises from -1 to 1 with features one unit wide. A `period` makes them repeat in x and y.
Vec3 SmoothNoise(Vec3 point, int period = 0);

}  // namespace tumble
