/*
 * Paints the sky with one triangle across the picture, working out for each pixel the ray that
 * leaves the eye and colouring it by its direction. Draw picks the program with or without stars,
 * builds it when first needed and sets its uniforms. The shared shader text and SetBackdrop belong
 * together: a uniform added to one needs the other to follow.
 */
#include "engine/render/passes/SkyPass.h"

#include <GLES3/gl3.h>

#include "engine/render/passes/ScreenTriangle.h"

namespace tumble {

namespace {

// A depth of 1 puts the sky on the far plane, so that with a depth test of GL_LEQUAL it fills only
// pixels still at the cleared depth.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
uniform mat4 toWorld;
uniform vec3 eye;
out vec3 ray;
void main() {
  vec4 point = toWorld * vec4(position.xy, 0.0, 1.0);
  ray = point.xyz / point.w - eye;
  gl_Position = vec4(position.xy, 1.0, 1.0);
}
)";

// The clouds lie on a level plane: from a height of 0, a direction with y at -0.5 meets it at 120
// times its length. Limiting y to -0.02 avoids a division by zero at the horizon and doesn't show,
// since the clouds have faded out by -0.06.
constexpr std::string_view SharedSource = R"(
uniform sampler2D noise;
uniform vec4 top, horizon, bottom, clouds;
uniform vec3 eye;
uniform float time;

const float CloudLevel = -60.0;
const float CloudTileSize = 260.0;

vec3 Backdrop(vec3 direction) {
  float level = 1.0 - abs(direction.y);
  return mix(direction.y > 0.0 ? top.rgb : bottom.rgb, horizon.rgb, level * level * level * level);
}

vec3 WithClouds(vec3 color, vec3 direction) {
  vec2 below = eye.xz + direction.xz * (CloudLevel - eye.y) / min(direction.y, -0.02);
  float billow = textureLod(noise, (below + time * vec2(0.9, 0.3)) / CloudTileSize, 0.0).r;
  return mix(color, clouds.rgb, clouds.a * smoothstep(0.5, 0.72, billow) * smoothstep(0.06, 0.3, -direction.y));
}
)";

// A star's middle keeps 0.15 from its cell's edges and its radius stays within 0.09, so that no
// star is cut off at a cell's border. `time` comes from the shared source, which must go first.
constexpr std::string_view FragmentSource = R"(
uniform float stars;
in vec3 ray;
out vec4 result;

const float StarCells = 30.0;

// One star at a random place in each cell of a grid around the eye.
float Star(vec3 direction) {
  vec2 grid = direction.xy / (1.0 + abs(direction.z)) * 2.0 * StarCells;
  vec3 hash = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
  hash += dot(hash, hash.yxz + 33.33);
  hash = fract((hash.xxy + hash.yzz) * hash.zyx);
  float away = length(fract(grid) - 0.15 - 0.7 * hash.xy);
  float twinkle = 0.6 + abs(fract(time * 0.4 + hash.x * 9.0) - 0.5);
  return clamp((hash.z * 0.09 - away) * 30.0, 0.0, 1.0) * twinkle;
}

void main() {
  vec3 direction = normalize(ray);
  vec3 color = Backdrop(direction);
#ifdef STARS
  color += vec3(1.0, 0.96, 0.85) * Star(direction) * stars;
#endif
  result = vec4(WithClouds(color, direction), 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : _screen(ScreenTriangle()) {}

std::string_view SkyPass::BackdropSource() { return SharedSource; }

void SkyPass::SetBackdrop(const gl::Shader& shader, const View& view, float seconds) {
  const Sky& sky = view.Light;
  shader.Set("eye", view.Eye());
  shader.Set("time", seconds);
  shader.Set("clouds", sky.Clouds);
  shader.Set("top", sky.Top);
  shader.Set("horizon", sky.Horizon);
  shader.Set("bottom", sky.Bottom);
}

void SkyPass::Draw(const View& view, float seconds) {
  const Sky& sky = view.Light;
  const bool hasStars = sky.Stars > 0;
  gl::Shader& shader = _shaders[hasStars];
  if (!shader)
    shader = gl::Shader(
        VertexSource,
        std::string(hasStars ? "#define STARS\n" : "").append(SharedSource).append(FragmentSource));

  shader.Use();
  shader.Set("toWorld", glm::inverse(view.ViewProjection));
  SetBackdrop(shader, view, seconds);
  shader.Set("stars", sky.Stars);
  glDisable(GL_CULL_FACE);
  _screen.Draw();
}

}  // namespace tumble
