#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/mesh/Surface.h"

namespace tumble {

// Fills what nothing solid has covered with the sky, its stars and the clouds far below.
class SkyPass {
 public:
  // The shader functions Backdrop and WithClouds, and the setting of their uniforms. Haze and mist take their
  // colours from these too, so that far things melt into the sky.
  static std::string_view BackdropSource();
  static void SetBackdrop(const gl::Shader& shader, const View& view, float seconds);

  SkyPass();

  // The noise texture is bound to unit 0.
  void Draw(const View& view, float seconds);

 private:
  Surface _screen;
  // Without and with stars.
  gl::Shader _shaders[2];
};

}  // namespace tumble
