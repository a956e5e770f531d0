#pragma once

#include "engine/render/gl/Texture.h"

namespace tumble::gl {

struct FramebufferSettings {
  int Width = 1;
  int Height = 1;
  // A framebuffer of the format Depth has no colour.
  PixelFormat Format = PixelFormat::Rgba;
  // 0, 16 or 24, beside a colour.
  int DepthBits = 0;
  // With more than one, the picture has to be copied out before it can be used.
  int Samples = 1;

  bool operator==(const FramebufferSettings&) const = default;
};

// A picture to draw into.
class Framebuffer {
 public:
  Framebuffer() = default;
  explicit Framebuffer(const FramebufferSettings& settings);

  explicit operator bool() const { return bool(_framebuffer); }
  const FramebufferSettings& Settings() const { return _settings; }
  const Texture& Picture() const { return _picture; }

  // Drawing then covers all of it.
  void Bind() const;
  static void BindWindow(int width, int height);
  // Copies the colour into the bound framebuffer, which has the same size.
  void CopyToBound() const;

 private:
  FramebufferSettings _settings;
  Handle _framebuffer;
  Texture _picture;
  Handle _samples;
  Handle _depth;
};

}  // namespace tumble::gl
