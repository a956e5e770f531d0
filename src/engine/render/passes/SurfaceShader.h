#pragma once

#include <compare>

#include "engine/render/Material.h"
#include "engine/render/gl/Shader.h"

namespace tumble {

// What a surface needs of the shader. Each combination is a program of its own, because software rendering
// pays for both sides of every branch.
struct SurfaceFeatures {
  auto operator<=>(const SurfaceFeatures&) const = default;

  Shading Shader = Shading::Lit;
  SurfacePattern Pattern = SurfacePattern::None;
  bool IsShiny = false;
  bool IsShadowed = false;
  bool IsTwoSided = false;
  bool IsText = false;
};

gl::Shader MakeSurfaceShader(const SurfaceFeatures& features);

}  // namespace tumble
