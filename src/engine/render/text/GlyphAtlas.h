#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/gl/Texture.h"
#include "engine/render/text/Font.h"

namespace tumble {

// The characters drawn so far, packed in rows into one texture that reads as premultiplied white. When it is
// full a new page begins; the old one lives as long as a text still uses it.
class GlyphAtlas {
 public:
  static constexpr int MaxPixelSize = 256;

  struct Glyph {
    Area Box;  // in pixels around the pen; empty for a space
    Area Uv;
  };

  Glyph Find(FontWeight weight, char32_t character, int pixelSize, int outline);
  std::shared_ptr<const gl::Texture> Page() const { return _page; }

 private:
  void BeginPage();
  glm::ivec2 Reserve(glm::ivec2 size);

  std::shared_ptr<gl::Texture> _page;
  std::map<std::tuple<FontWeight, char32_t, int, int>, Glyph> _glyphs;
  glm::ivec2 _free{0};
  int _rowHeight = 0;
};

}  // namespace tumble
