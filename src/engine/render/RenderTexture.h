#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/Framebuffer.h"

namespace tumble {

// A picture that a camera draws into and a raw image shows; both hold it as a std::shared_ptr. Its colours
// are premultiplied by alpha and its bottom row lies at v = 0. It takes memory on the graphics device only
// once it is drawn into, so it also exists without a window.
class RenderTexture {
 public:
  RenderTexture(int width, int height, int depthBits);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  ~RenderTexture() { Release(); }

  int Width() const { return _settings.Width; }
  int Height() const { return _settings.Height; }

  // Frees it for good: nothing is drawn into it any more.
  void Release();
  bool IsReleased() const { return !_liveToken; }
  // How many have been made and not yet released.
  static int LiveCount();

  // Nothing until it has been drawn into, and after its release.
  const gl::Texture* Texture() const { return _framebuffer ? &_framebuffer.Picture() : nullptr; }
  // These two need a Display.
  void BindAsTarget();
  Picture Read();

 private:
  gl::FramebufferSettings _settings;
  gl::Framebuffer _framebuffer;
  std::shared_ptr<const bool> _liveToken;
};

}  // namespace tumble
