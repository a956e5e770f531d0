#pragma once

#include <array>
#include <string_view>

#include "engine/render/Sky.h"
#include "engine/scene/Resources.h"

namespace tumble {

enum class Shading { Lit, Unlit, Snow, Water, Magma, Ice };
constexpr auto EnumNames(Shading) {
  return std::to_array<std::string_view>({"lit", "unlit", "snow", "water", "magma", "ice"});
}

enum class SurfacePattern { None, Stripes, Chequer };
constexpr auto EnumNames(SurfacePattern) {
  return std::to_array<std::string_view>({"none", "stripes", "chequer"});
}

// How a surface looks. Its colour is multiplied by the mesh's own colours. Every key is optional:
//
//   "base"      another material, from which this one differs
//   "shader"    "lit"    sun, shadows and sky light (the default)
//               "unlit"  just its colour, without haze either
//               "snow"   lit, with drifts and grain in the "accent" colour
//               "water"  moving ripples of "accent" on "color"
//               "magma"  glowing, moving veins of "accent" in "color"
//               "ice"    lit, with streaks of "accent"
//   "color"     "#RRGGBB", or "#RRGGBBAA" to see through it
//   "accent"    the second colour of the shader or the pattern
//   "grain"     how coarse snow, water, magma and ice are (1); they lie in the world's x and z, so they do
//               not stretch with a node
//   "flow"      [x, z] a second, for water and magma
//   "pattern"   "stripes" or "chequer" of "color" and "accent", fixed to the node
//   "cell"      [x, y, z] width of a stripe or square along each of the node's axes, in world units, so that
//               a stretched node gets more of them; 0 for no change along that axis. Two axes slant stripes.
//   "gloss"     a highlight, from 0 to 1
//   "glow"      brightness that needs no sun, from 0 to 1
//   "rim"       the strength of an edge in "rim_color" (white) around the silhouette; more than 1 widens it
//   "blend"     true to see through the mesh's own translucent colours
//   "two_sided" true to draw the backs of faces too
//   "shadowed"  false to take no shadows, which is much cheaper for large, far things
//   "takes_trails"  true for ground on which snow trails show
//   "sky"       makes it a sky material; see Sky.h
struct Material {
  static constexpr std::string_view Extension = ".material.json";
  static Asset<Material> FromData(const Data& data);

  bool IsTranslucent() const { return Blends || MainColor.A < 1; }
  void Describe(Fields& fields);

  Shading Shader = Shading::Lit;
  Color MainColor = Colors::White;
  Color Accent = Colors::White;
  float Grain = 1;
  Vec2 Flow{0.5f, 0.1f};
  SurfacePattern Pattern = SurfacePattern::None;
  Vec3 Cell{1, 0, 1};
  float Gloss = 0;
  float Rim = 0;
  Color RimColor = Colors::White;
  float Glow = 0;
  bool Blends = false;
  bool IsTwoSided = false;
  bool IsShadowed = true;
  bool TakesTrails = false;
  Sky SkyLook;
};

}  // namespace tumble
