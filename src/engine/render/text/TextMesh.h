#pragma once

#include <memory>

#include "engine/render/gl/Texture.h"
#include "engine/render/text/TextLayout.h"

namespace tumble {

struct GlyphQuad {
  Area Box;  // in the layout's units
  Area Uv;   // at the box's Min and Max corners
  std::optional<Color> Tint;
};

// The textured rectangles of a laid-out text. Draw the outline first.
struct TextMesh {
  // The glyphs lie on the pixel grid when the layout's origin does and it is drawn at this scale. Needs a
  // Display.
  static TextMesh Make(const TextLayout& layout, float pixelsPerUnit);

  // False before it is made and once its texture has gone with the display.
  explicit operator bool() const { return Texture && *Texture; }

  // Every channel holds the coverage.
  std::shared_ptr<const gl::Texture> Texture;
  std::vector<GlyphQuad> Outline;
  std::vector<GlyphQuad> Fill;
};

}  // namespace tumble
