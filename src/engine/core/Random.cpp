/*
 * Steps a 64-bit state and scrambles it into raw bits, which become ranged integers and floats;
 * the static Random functions pass their calls to one shared RandomSource.
 */
#include "engine/core/Random.h"

#include "engine/core/Systems.h"

namespace tumble {

uint64_t RandomSource::Next() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomSource::Integer(int min, int end) {
  if (end <= min) return min;
  // Widened first, because a span such as -2000000000 to 2000000000 overflows an int.
  const auto count = static_cast<uint64_t>(int64_t{end} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomSource::Real(float min, float max) {
  // A float holds 24 bits exactly, so unit stays below 1.
  const float unit = static_cast<float>(Next() >> 40) / (1 << 24);
  return min + (max - min) * unit;
}

void Random::Seed(uint64_t seed) { System<RandomSource>() = RandomSource(seed); }
int Random::Integer(int min, int end) { return System<RandomSource>().Integer(min, end); }
float Random::Real(float min, float max) { return System<RandomSource>().Real(min, max); }

}  // namespace tumble
