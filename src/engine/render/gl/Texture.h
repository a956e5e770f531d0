#pragma once

#include "engine/render/gl/Handle.h"

namespace tumble::gl {

// Red has one byte a pixel and Rgba four. The other two are only drawn into; Depth is read by a
// sampler2DShadow.
enum class PixelFormat { Red, Rgba, Rgb, Depth };

struct TextureSettings {
  int Width = 1;
  int Height = 1;
  PixelFormat Format = PixelFormat::Rgba;
  bool Repeats = false;
  bool HasMipmaps = false;
};

// A smoothly filtered 2D texture. Pixel rows are tightly packed, and the first lies at v = 0.
class Texture {
 public:
  Texture() = default;
  // Without pixels its content is undefined.
  explicit Texture(const TextureSettings& settings, const void* pixels = nullptr);

  explicit operator bool() const { return bool(_texture); }
  unsigned Id() const { return _texture.Id(); }
  int Width() const { return _settings.Width; }
  int Height() const { return _settings.Height; }

  void Update(int x, int y, int width, int height, const void* pixels);
  void Bind(int unit = 0) const;

 private:
  TextureSettings _settings;
  Handle _texture;
};

}  // namespace tumble::gl
