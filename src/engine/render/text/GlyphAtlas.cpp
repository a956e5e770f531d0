/*
 * Find rasterizes a glyph the first time its weight, character, size and outline are asked for,
 * copies the coverage into the current page and remembers where it lies. Reserve hands out places
 * from left to right in rows, and calls BeginPage when the page is full, which also forgets the
 * remembered glyphs.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <utility>

#include <GLES3/gl3.h>

namespace tumble {
namespace {

constexpr int PageSize = 2048;
// The empty pixels around a glyph that its quad takes in, so that its edge stays smooth when it is scaled.
constexpr int Margin = 1;

}  // namespace

GlyphAtlas::Glyph GlyphAtlas::Find(FontWeight weight, char32_t character, int pixelSize, int outline) {
  if (!_page || !*_page) BeginPage();
  const std::tuple key(weight, character, pixelSize, outline);
  if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

  const GlyphBitmap bitmap = Font::Get(weight).Rasterize(character, pixelSize, outline);
  // A character without ink is remembered as an empty glyph and takes no room in the page.
  if (bitmap.Coverage.empty()) return _glyphs[key];

  const glm::ivec2 size = bitmap.Size + 2 * Margin;
  // Reserve may replace `_page` and clear `_glyphs`, so the upload and the new entry have to come
  // after it.
  const glm::ivec2 place = Reserve(size);
  _page->Update(place.x + Margin, place.y + Margin, bitmap.Size.x, bitmap.Size.y, bitmap.Coverage.data());
  const Vec2 corner = bitmap.Bearing - Margin;
  const Vec2 topLeft = Vec2(place) / float(PageSize);
  const Vec2 bottomRight = Vec2(place + size) / float(PageSize);
  return _glyphs[key] = {.Box = {corner, corner + Vec2(size)},
                         .Uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

void GlyphAtlas::BeginPage() {
  const std::vector<uint8_t> blank(size_t{PageSize} * PageSize);
  _page = std::make_shared<gl::Texture>(
      gl::TextureSettings{.Width = PageSize, .Height = PageSize, .Format = gl::PixelFormat::Red},
      blank.data());
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  _glyphs.clear();
  _free = {0, 0};
  _rowHeight = 0;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  // With 2000 pixels of a row used, a glyph 60 wide would end at 2060, past 2048, so it starts the
  // next row.
  if (_free.x + size.x > PageSize) _free = {0, _free.y + std::exchange(_rowHeight, 0)};
  if (_free.y + size.y > PageSize) BeginPage();
  _rowHeight = std::max(_rowHeight, size.y);
  return std::exchange(_free, {_free.x + size.x, _free.y});
}

}  // namespace tumble
