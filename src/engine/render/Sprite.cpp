/*
 * Turns the bytes of an SVG or a PNG into textures on demand. Loading keeps the bytes and reads
 * just the size from the head of the file; a size that is not positive gives no sprite. A request
 * for a texture turns the scale into a width in pixels, the key of a cache, and a miss decodes the
 * bytes anew, premultiplies and uploads them.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdio>

#include <SDL_image.h>

#include "engine/core/GameTime.h"

namespace tumble {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr float MaxSide = 4096;
// Beyond this many sizes of one sprite, those not on the screen are dropped.
constexpr size_t KeptRasters = 4;

// Looks in the opening tag alone, so shapes inside do not count. The space in front of each name
// keeps " width" from matching within "stroke-width". A missing attribute reads as 0, and then the
// last two numbers of the viewBox serve: "0 0 64 32" gives 64 by 32.
Vec2 SvgSize(const std::string& svg) {
  const size_t start = std::min(svg.find("<svg"), svg.size());
  const std::string tag = svg.substr(start, svg.find('>', start) - start);
  const auto valueOf = [&tag](std::string_view prefix) {
    const size_t place = tag.find(prefix);
    return place == std::string::npos ? "" : tag.c_str() + place + prefix.size();
  };
  Vec2 size(SDL_atof(valueOf(" width=\"")), SDL_atof(valueOf(" height=\"")));
  // NOLINTNEXTLINE(bugprone-unchecked-string-to-number-conversion): the caller refuses a size that stays 0
  if (size.x <= 0 || size.y <= 0) std::sscanf(valueOf(" viewBox=\""), "%*f %*f %f %f", &size.x, &size.y);
  return size;
}

// The sides follow the 8 bytes of signature and the first chunk's length and type, 4 bytes each,
// hence 16. They are stored big-endian.
Vec2 PngSize(const std::string& png) {
  constexpr size_t WidthOffset = 16;
  std::array<uint32_t, 2> sides{};
  if (!png.starts_with("\x89PNG") || png.size() < WidthOffset + sizeof(sides)) return Vec2(0);
  png.copy(reinterpret_cast<char*>(sides.data()), sizeof(sides), WidthOffset);
  return {SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])};
}

// Walks the pixels as one run, so rows must have 4 bytes a pixel and no padding. Division rounds
// down: 200 at alpha 128 becomes 100.
void Premultiply(SDL_Surface& surface) {
  auto* pixel = static_cast<uint8_t*>(surface.pixels);
  for (int i = 0; i < surface.w * surface.h; ++i, pixel += 4) {
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = uint8_t(pixel[channel] * pixel[3] / 255);
  }
}

}  // namespace

Asset<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
  auto sprite = std::make_shared<Sprite>();
  sprite->_bytes = TextAsset::FromFile(file)->Text;
  sprite->_isVector = file.extension() == ".svg";
  sprite->_size = sprite->_isVector ? SvgSize(sprite->_bytes) : PngSize(sprite->_bytes);
  return sprite->_size.x > 0 && sprite->_size.y > 0 ? sprite : nullptr;
}

const gl::Texture& Sprite::TextureAt(float pixelsPerUnit) const {
  // An SVG of 100 by 50 at 2 pixels per unit becomes 200 wide, and its scale stops at 40.96. A PNG
  // keeps its own size and so has a single raster.
  const float scale = _isVector ? std::min(pixelsPerUnit, MaxSide / std::max(_size.x, _size.y)) : 1;
  const int width = std::max(Truncate(std::round(_size.x * scale)), 1);
  // Rasters of this frame and the last one stay, even if that leaves more than KeptRasters.
  if (!_rasters.contains(width) && _rasters.size() >= KeptRasters) {
    std::erase_if(_rasters, [](const auto& entry) { return entry.second.LastShown < GameTime::Frame() - 1; });
  }
  Raster& raster = _rasters[width];
  // Empty for a new width, but also once the GL context that held the texture has ended.
  if (!raster.Texture) raster.Texture = Decode(width);
  raster.LastShown = GameTime::Frame();
  return raster.Texture;
}

gl::Texture Sprite::Decode(int width) const {
  // The height of 0 lets SDL_image keep the proportions. Neither loader closes the source, so that
  // is done here.
  SDL_RWops* source = SDL_RWFromConstMem(_bytes.data(), int(_bytes.size()));
  const Surface decoded(_isVector ? IMG_LoadSizedSVG_RW(source, width, 0) : IMG_LoadPNG_RW(source),
                        SDL_FreeSurface);
  SDL_RWclose(source);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  // A picture that is damaged behind its header stays empty.
  constexpr uint32_t ClearPixel = 0;
  // One clear pixel still counts as a texture, so the damaged file is not decoded again in each
  // frame.
  if (!rgba) return gl::Texture({}, &ClearPixel);
  Premultiply(*rgba);
  return gl::Texture({.Width = rgba->w, .Height = rgba->h, .HasMipmaps = !_isVector}, rgba->pixels);
}

}  // namespace tumble
