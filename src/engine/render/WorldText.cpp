/*
 * Draws a text as textured quads that are built when first submitted and then kept. The pointer to
 * the glyph texture also tells whether the surface is valid: SetText clears it, and Submit
 * rebuilds when it is null or when the texture's GL context has ended.
 */
#include "engine/render/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/render/text/TextMesh.h"
#include "engine/scene/Fields.h"

namespace tumble {

namespace {

// In ems. Glyphs are rasterised about as large as they come out on the screen.
constexpr float OutlineWidth = 0.11f;
constexpr float PixelsPerUnit = 72;
constexpr float FewestPixelsPerEm = 32;

const Material Lettering{.Shader = Shading::Unlit, .Blends = true};

// The second vector of a vertex, elsewhere its normal, carries the texture coordinates here.
void AddQuads(Geometry& geometry, const std::vector<GlyphQuad>& quads, Color color) {
  for (const GlyphQuad& quad : quads) {
    const auto first = uint32_t(geometry.Vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      geometry.Vertices.push_back({Vec3(glm::mix(quad.Box.Min, quad.Box.Max, corner), 0),
                                   Vec3(glm::mix(quad.Uv.Min, quad.Uv.Max, corner), 0), ToVector(color)});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) geometry.Indices.push_back(first + corner);
  }
}

}  // namespace

void WorldText::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _glyphs.reset();
}

void WorldText::Rebuild() const {
  const TextStyle style{.Size = _size, .Outline = _size * OutlineWidth, .HasMarkup = false};
  // A size of 0.5 stays at 72 pixels per unit, or 36 per em; a size of 0.25 raises that to 128 to
  // reach 32 per em. Submit keeps out sizes that would divide by zero.
  const TextMesh mesh =
      TextMesh::Make(TextLayout::Make(_text, style), std::max(PixelsPerUnit, FewestPixelsPerEm / _size));
  Geometry geometry;
  // The outline goes first, so that the fill blends over it within the same draw.
  AddQuads(geometry, mesh.Outline, _outlineColor);
  AddQuads(geometry, mesh.Fill, _color);
  _surface.Replace(std::move(geometry));
  _glyphs = mesh.Texture;
}

void WorldText::Submit(DrawList& list, const Mat4& model) const {
  if (_text.empty() || _size <= 0) return;
  if (!_glyphs || !*_glyphs) Rebuild();
  list.Add({.Shape = &_surface, .Look = &Lettering, .Model = model, .Glyphs = _glyphs.get()});
}

void WorldText::Describe(Fields& fields) {
  fields("text", _text);
  fields("size", _size);
  fields("color", _color);
  fields("outline_color", _outlineColor);
}

}  // namespace tumble
