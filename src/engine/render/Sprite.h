#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/render/gl/Texture.h"
#include "engine/scene/Resources.h"

namespace tumble {

// A picture for the screens: an SVG, which is rasterised at whatever size it is shown, or a PNG. Nothing is
// decoded until it is drawn.
class Sprite {
 public:
  static constexpr std::array<std::string_view, 2> Extensions = {".svg", ".png"};
  static Asset<Sprite> FromFile(const std::filesystem::path& file);

  // As the file states it.
  Vec2 Size() const { return _size; }
  // Premultiplied, the top row at v = 0, and good until the end of the frame. Needs a Display.
  const gl::Texture& TextureAt(float pixelsPerUnit) const;

 private:
  struct Raster {
    gl::Texture Texture;
    int64_t LastShown = 0;
  };

  gl::Texture Decode(int width) const;

  std::string _bytes;
  bool _isVector = false;
  Vec2 _size{0};
  // By width in pixels.
  mutable std::map<int, Raster> _rasters;
};

}  // namespace tumble
