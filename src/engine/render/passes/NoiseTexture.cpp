/*
 * Computes a square picture of noise on the CPU, with a different pattern in each of its four
 * channels, and turns it into a texture. The large patterns complete a whole number of periods
 * across the picture, so that its opposite edges meet without a seam. The billows are worked out
 * first, because they bend and fade the drifts.
 */
#include "engine/render/passes/NoiseTexture.h"

#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/Noise.h"

namespace tumble {

namespace {

constexpr int Size = 256;

Vec3 Octave(Vec2 uv, int period) { return SmoothNoise(Vec3(uv * float(period), period), period); }

Vec3 Billows(Vec2 uv) {
  return Octave(uv, 5) * 0.52f + Octave(uv, 11) * 0.28f + Octave(uv, 23) * 0.14f + Octave(uv, 47) * 0.06f;
}

// Wavy ridges with one gentle side and one steep one.
float Drifts(Vec2 uv, Vec3 billows) {
  const float wave = glm::fract(uv.y * 7 + uv.x * 2 + billows.y * 1.3f);
  // It climbs slowly to about 0.82 at a wave of 0.91, then drops to 0 at 1.
  const float ridge = std::min(wave * wave, (1 - wave) * 9);
  return ridge * glm::smoothstep(-0.3f, 0.4f, billows.z);
}

float Cells(Vec2 uv) {
  constexpr int Count = 8;
  const Vec2 point = uv * float(Count);
  float nearest = Count;
  float second = Count;
  for (int neighbor = 0; neighbor < 9; ++neighbor) {
    const glm::ivec2 cell = glm::ivec2(point) + glm::ivec2(neighbor % 3 - 1, neighbor / 3 - 1);
    // The hash takes the wrapped cell, so that cell -1 has the same point as cell 7.
    const Vec2 seed = Vec2(cell) + 0.5f + Vec2(CellHash({(cell + Count) % Count, 0})) * 0.4f;
    const float distance = glm::distance(point, seed);
    // This must come before the nearest changes: from 0.5 and 0.9, a distance of 0.3 leaves 0.3
    // and 0.5.
    second = std::min(second, std::max(nearest, distance));
    nearest = std::min(nearest, distance);
  }
  return second - nearest;
}

}  // namespace

gl::Texture MakeNoiseTexture() {
  std::vector<glm::u8vec4> texels;
  texels.reserve(size_t(Size) * Size);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      const Vec2 uv = Vec2(x, y) / float(Size);
      const Vec3 billows = Billows(uv);
      const Vec4 texel(0.5f + billows.x * 0.7f, Drifts(uv, billows), 0.5f + CellHash({x, y, 1}).x / 2,
                       Cells(uv));
      texels.emplace_back(glm::clamp(texel, 0.0f, 1.0f) * 255.0f);
    }
  }
  return gl::Texture({.Width = Size, .Height = Size, .Repeats = true, .HasMipmaps = true}, texels.data());
}

}  // namespace tumble
