#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Shader.h"

namespace tumble {

// Draws what the sun sees of the space just ahead of the camera into a depth map.
class ShadowPass {
 public:
  static constexpr int MapSize = 1024;

  ShadowPass();

  static Mat4 SunProjection(const View& view);
  void Draw(const DrawList& list) const;
  const gl::Texture& Map() const { return _map.Picture(); }

 private:
  gl::Framebuffer _map;
  gl::Shader _shader;
};

}  // namespace tumble
