#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/mesh/Surface.h"

namespace tumble {

// Fills what nothing solid has covered with the sky, its stars and the clouds far below.
class SkyPass {
 public:
  // The sky's gradient as a shader function. Haze takes the same colour, so that far things melt into the
  // sky.
  static constexpr std::string_view BackdropSource = R"(
uniform vec4 top, horizon, bottom;
vec3 Backdrop(vec3 direction) {
  float level = 1.0 - abs(direction.y);
  return mix(direction.y > 0.0 ? top.rgb : bottom.rgb, horizon.rgb, level * level * level * level);
}
)";
  static void SetBackdrop(const gl::Shader& shader, const Sky& sky);

  SkyPass();

  // The noise texture is bound to unit 0.
  void Draw(const View& view, float seconds);

 private:
  Surface _screen;
  // Without and with stars.
  gl::Shader _shaders[2];
};

}  // namespace tumble
