/*
 * Asks the shared atlas for each visible character at the pixel size it will be drawn at, and
 * converts the boxes back to the layout's units. The mesh holds on to the atlas page, because its
 * texture coordinates are valid only there.
 */
#include "engine/render/text/TextMesh.h"

#include <algorithm>

#include "engine/core/Systems.h"
#include "engine/render/text/GlyphAtlas.h"

namespace tumble {
namespace {

std::vector<GlyphQuad> MakeQuads(const TextLayout& layout, float pixelsPerUnit, float outline) {
  const TextStyle& style = layout.Style;
  const int pixelSize = std::max(Truncate(std::round(style.Size * pixelsPerUnit)), 1);
  const int outlinePixels = outline > 0 ? std::max(Truncate(std::round(outline * pixelsPerUnit)), 1) : 0;

  std::vector<GlyphQuad> quads;
  for (const PlacedCharacter& character : layout.Characters) {
    if (character.Code <= ' ') continue;
    const auto glyph = System<GlyphAtlas>().Find(style.Weight, character.Code, pixelSize, outlinePixels);
    // Whole-pixel pens keep the glyphs on the grid: at 2 pixels per unit, a pen at 3.3 goes from
    // 6.6 to 7 pixels, which is 3.5 units.
    const Vec2 pen = glm::round(character.Pen * pixelsPerUnit);
    quads.push_back({.Box = {(pen + glyph.Box.Min) / pixelsPerUnit, (pen + glyph.Box.Max) / pixelsPerUnit},
                     .Uv = glyph.Uv,
                     .Tint = character.Tint});
  }
  return quads;
}

}  // namespace

TextMesh TextMesh::Make(const TextLayout& layout, float pixelsPerUnit) {
  // Caps the glyphs at the atlas's largest size; beyond it, the quads are simply drawn larger.
  pixelsPerUnit = std::min(pixelsPerUnit, GlyphAtlas::MaxPixelSize / layout.Style.Size);
  TextMesh mesh;
  // When a new page begins halfway through the text, a second round puts all of it there.
  for (int round = 0; round < 2; ++round) {
    const auto pageBefore = System<GlyphAtlas>().Page();
    if (layout.Style.Outline > 0) mesh.Outline = MakeQuads(layout, pixelsPerUnit, layout.Style.Outline);
    mesh.Fill = MakeQuads(layout, pixelsPerUnit, 0);
    mesh.Texture = System<GlyphAtlas>().Page();
    if (mesh.Texture == pageBefore) break;
  }
  return mesh;
}

}  // namespace tumble
