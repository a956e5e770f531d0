/*
 * Derives repeatable noise from hashed grid cells: SmoothNoise blends the CellHash values of the
 * eight cells around a point.
 */
#include "engine/render/Noise.h"

#include "engine/core/Random.h"

namespace tumble {

Vec3 Within(RandomSource& random, Vec3 limit) {
  return limit * Vec3{random.Real(-1, 1), random.Real(-1, 1), random.Real(-1, 1)};
}

Vec3 CellHash(glm::ivec3 cell) {
  constexpr int Bits = 21;
  constexpr uint64_t Mask = (1 << Bits) - 1;
  // Packs the low 21 bits of each coordinate into 63 bits, so -1 becomes 2097151 and cells repeat
  // every 2097152.
  const uint64_t key = (cell.x & Mask) | (cell.y & Mask) << Bits | (cell.z & Mask) << 2 * Bits;
  const uint64_t hash = RandomSource(key).Next();
  return Vec3(hash & Mask, hash >> Bits & Mask, hash >> 2 * Bits & Mask) * (2.0f / Mask) - 1.0f;
}

Vec3 SmoothNoise(Vec3 point, int period) {
  const glm::ivec3 origin = glm::floor(point);
  const Vec3 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
  Vec3 sum(0);
  // The bits of corner choose the side on each axis: 5 is (1, 0, 1). The weights add up to 1,
  // which keeps the sum from -1 to 1.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vec3 weights = glm::mix(1.0f - blend, blend, Vec3(step));
    const float weight = weights.x * weights.y * weights.z;
    if (weight == 0) continue;
    glm::ivec3 cell = origin + step;
    // With a period of 4, x = 3.5 blends cells 3 and 0, so the end meets the start. Negative cells
    // keep a negative remainder, so the wrap holds from 0 upwards.
    if (period > 0) cell = {cell.x % period, cell.y % period, cell.z};
    sum += CellHash(cell) * weight;
  }
  return sum;
}

}  // namespace tumble
