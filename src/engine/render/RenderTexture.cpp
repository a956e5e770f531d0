#include "engine/render/RenderTexture.h"

#include "engine/core/Systems.h"

namespace tumble {

namespace {
// Every live texture shares the token, so its use count is their number.
struct LiveTextures {
  std::shared_ptr<const bool> Token = std::make_shared<const bool>(true);
};
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : _settings{.Width = width, .Height = height, .DepthBits = depthBits},
      _liveToken(System<LiveTextures>().Token) {}

void RenderTexture::Release() {
  _framebuffer = {};
  _liveToken.reset();
}

int RenderTexture::LiveCount() { return int(System<LiveTextures>().Token.use_count()) - 1; }

void RenderTexture::BindAsTarget() {
  if (!_framebuffer) _framebuffer = gl::Framebuffer(_settings);
  _framebuffer.Bind();
}

Picture RenderTexture::Read() {
  BindAsTarget();
  return Picture::Read(Width(), Height());
}

}  // namespace tumble
