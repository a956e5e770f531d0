/*
 * Puts together the program that draws a surface from fixed shader texts and a list of #defines,
 * one for each feature wanted. The vertex shader passes on place, normal, tint and shadow map
 * position. The fragment shader mixes the main and accent colours by a pattern, lights the result
 * and fades it into the sky with distance. Code for a feature that isn't wanted is cut out by the
 * preprocessor. Setting the uniforms is left to the pass that draws with the program.
 */
#include "engine/render/passes/SurfaceShader.h"

#include <fmt/format.h>

#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/SkyPass.h"

namespace tumble {

namespace {

// The sun's projection is orthographic, so w stays 1 and the shadow map position needs only the
// step from -1..1 to 0..1. Cells are measured on the position before `model` is applied, so that a
// pattern sticks to a moving part. For text, the normal attribute carries glyph coordinates, which
// must go through unchanged.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 tint;
uniform mat4 model, viewProjection, sunProjection;
uniform mat3 normalMatrix;
uniform vec3 cellsPerUnit;
out vec3 place, facing, inShadowMap, inCells;
out vec4 paint;

// Looking a little off the surface keeps its own coarser shadow from showing on it.
const float ShadowLift = 0.05;

void main() {
  place = (model * vec4(position, 1.0)).xyz;
#ifdef TEXT
  facing = normal;
#else
  facing = normalize(normalMatrix * normal);
#endif
  paint = tint;
  inShadowMap = (sunProjection * vec4(place + facing * ShadowLift, 1.0)).xyz * 0.5 + 0.5;
  inCells = position * cellsPerUnit;
  gl_Position = viewProjection * vec4(place, 1.0);
}
)";

// Light is worked out on the colours as they are shown, so that a palette's values come out exactly.
constexpr std::string_view FragmentSource = R"(
uniform sampler2D glyphs;
uniform sampler2DShadow shadowMap;
uniform vec4 sunlight, skylight, groundlight, mainColor, accent, rimColor;
uniform vec3 towardSun;
uniform vec2 hazeRange, flowed;
uniform float grainScale, gloss, rim, glow;
in vec3 place, facing, inShadowMap, inCells;
in vec4 paint;
out vec4 result;

// Mountains have no ground to stand on: their feet are lost in mist between these heights.
const float MistTop = -26.0;
const float MistBottom = -39.0;

float Sunshine() {
#ifdef SHADOWED
  const vec3 tap = vec3(0.55, 0.35, 0.0) / SHADOW_MAP_SIZE;
  float lit = 0.5 * (texture(shadowMap, inShadowMap + tap) + texture(shadowMap, inShadowMap - tap));
  vec3 offCenter = abs(inShadowMap - 0.5);
  return max(lit, clamp(max(offCenter.x, max(offCenter.y, offCenter.z)) * 20.0 - 9.0, 0.0, 1.0));
#else
  return 1.0;
#endif
}

// From -1 to 1 and back with each whole number, with an edge one pixel wide.
vec3 SquareWave(vec3 at) {
  vec3 triangle = abs(fract(at * 0.5 + 0.25) * 2.0 - 1.0) - 0.5;
  return clamp(triangle / (0.5 * fwidth(at) + 1e-5), -1.0, 1.0);
}

// How much of the accent colour there is here.
float AccentShare() {
  vec2 uv = place.xz * grainScale;
#if defined(SHADER_snow)
  vec4 n = texture(noise, uv + vec2(0.0, place.y * grainScale));
  return n.g * 0.55 + (1.05 - n.r) * 0.55 + (0.5 - n.b) * 0.16 - smoothstep(0.86, 0.96, n.b) * 0.6;
#elif defined(SHADER_water)
  float swell = texture(noise, (uv + flowed * 0.4) * 0.5).r;
  float cell = texture(noise, uv - flowed + swell * 0.16).a;
  float crest = 0.16 * swell;
  return (1.0 - smoothstep(crest - 0.05, crest, cell)) * swell * 0.75 + (1.0 - cell) * 0.14 + smoothstep(0.53, 0.56, swell) * 0.05;
#elif defined(SHADER_magma)
  float heat = texture(noise, uv + flowed * 0.5).r;
  float cell = texture(noise, uv - flowed + heat * 0.07).a;
  return (1.0 - smoothstep(0.0, 0.42 * heat + 0.05, cell)) * 1.5 - cell * 0.9;
#elif defined(SHADER_ice)
  vec4 n = texture(noise, uv + place.y * grainScale);
  return (1.0 - smoothstep(0.0, 0.06, n.a)) * 0.55 + smoothstep(0.45, 0.8, n.r) * 0.4;
#elif defined(PATTERN_stripes)
  return 0.5 + 0.5 * SquareWave(vec3(inCells.x + inCells.y + inCells.z)).x;
#elif defined(PATTERN_chequer)
  vec3 wave = SquareWave(inCells + 1e-3);
  return 0.5 + 0.5 * wave.x * wave.y * wave.z;
#else
  return 0.0;
#endif
}

vec3 Lit(vec3 color, vec3 toEye) {
  vec3 normal = normalize(facing);
#ifdef TWO_SIDED
  if (!gl_FrontFacing) normal = -normal;
#endif
  float sunshine = Sunshine();
  float sun = smoothstep(-0.05, 0.8, dot(normal, towardSun)) * sunshine;
  vec3 ambient = mix(groundlight.rgb, skylight.rgb, normal.y * 0.5 + 0.5);
  color *= mix(mix(ambient, sunlight.rgb, sun), vec3(1.0), glow);
#ifdef SHINY
  float edge = 1.0 - max(dot(normal, toEye), 0.0);
  color = mix(color, rimColor.rgb * sunlight.rgb, min(edge * edge * edge * rim, 1.0));
  float highlight = smoothstep(0.93, 1.0, dot(normal, normalize(towardSun + toEye)));
  color = mix(color, sunlight.rgb, highlight * highlight * gloss * 0.7 * sunshine);
#endif
  return color;
}

void main() {
  float share = AccentShare();
  vec4 color = mix(mainColor, accent, clamp(share, 0.0, 1.0)) * paint;
#ifdef SHADER_magma
  // Away from the veins it cools to a darker crust.
  color.rgb *= 1.0 + min(share, 0.0) * vec3(0.55, 1.1, 0.6);
#endif
#ifdef TEXT
  color.a *= texture(glyphs, facing.xy).r;
#endif
#ifndef SHADER_unlit
  float away = distance(eye, place);
#ifndef SHADER_magma
  color.rgb = Lit(color.rgb, (eye - place) / away);
#endif
  float haze = clamp((away - hazeRange.x) / (hazeRange.y - hazeRange.x), 0.0, 1.0);
  vec3 direction = (place - eye) / away;
  vec3 backdrop = Backdrop(direction);
  color.rgb = mix(color.rgb, backdrop, haze * (1.4 - 0.4 * haze));
#if defined(SHADER_lit) && !defined(SHADOWED)
  color.rgb = mix(WithClouds(backdrop, direction), color.rgb, smoothstep(MistBottom, MistTop, place.y));
#endif
#endif
  result = color;
}
)";

}  // namespace

// In the finished program, haze takes hold faster than in a straight line: with a hazeRange of 20
// to 60, a place 40 away has a haze of 0.5 and takes 0.5 * (1.4 - 0.2) = 0.6 of the backdrop.
gl::Shader MakeSurfaceShader(const SurfaceFeatures& features) {
  // The shader text tests for names such as SHADER_snow and PATTERN_stripes, so a renamed enum
  // value needs the same change there; an unmatched pattern silently shows no accent. The size is
  // written as 1024.0 because GLSL ES doesn't convert integers to floats.
  std::string defines =
      fmt::format("#define SHADER_{}\n#define PATTERN_{}\n#define SHADOW_MAP_SIZE {}.0\n",
                  EnumNames(features.Shader)[size_t(features.Shader)],
                  EnumNames(features.Pattern)[size_t(features.Pattern)], ShadowPass::MapSize);
  if (features.IsShiny) defines += "#define SHINY\n";
  // Shadows fade out between 0.45 and 0.5 from the map's middle, so that places outside the map
  // count as sunlit. Plainly lit surfaces without this define get the mist instead.
  if (features.IsShadowed) defines += "#define SHADOWED\n";
  // The normal is turned round on back faces, which show only with culling off.
  if (features.IsTwoSided) defines += "#define TWO_SIDED\n";
  if (features.IsText) defines += "#define TEXT\n";
  // Both stages get the same defines, or they would disagree on what `facing` holds. The backdrop
  // source goes before the fragment text, which uses its uniforms and functions without declaring
  // them.
  return {defines + std::string(VertexSource),
          defines + std::string(SkyPass::BackdropSource()).append(FragmentSource)};
}

}  // namespace tumble
