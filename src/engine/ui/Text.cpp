/*
 * Lays out the text, turns the layout into a mesh of glyph rectangles and paints them as shadow,
 * outline, letters and caret, in that order. Layout and mesh share one cache: a new layout
 * discards the mesh, while a change of scale remakes only the mesh. SetText just stores the
 * string, and the next Layout call notices the difference.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Painter.h"

namespace tumble {
namespace {

// In ems around the pen.
const Area CaretBox{{-0.02f, -0.14f}, {0.05f, 0.86f}};

}  // namespace

const TextLayout& Text::Layout(Vec2 box) const {
  // The width comes from the text here, so the box must not affect the layout. It also lets
  // FitSize and Paint share one cache entry although they pass different boxes.
  if (_fitsWidth) box = Vec2(0);
  if (!_layout || _layout->Source != _text || _layout->Style != Style || _layout->Box != box) {
    TextStyle style = Style;
    if (_fitsWidth) style.Align = Vec2(0.5f);
    // Keeps the unaltered `Style`, since that is what the next call compares. Results returned
    // earlier by reference are overwritten here.
    _layout = {_text, Style, box, TextLayout::Make(_text, style, box)};
  }
  return _layout->Result;
}

void Text::FitSize(Vec2& size) const {
  if (_fitsWidth) size.x = Layout(size).Extent.x;
}

const TextMesh& Text::Mesh(const Placement& placement) const {
  // Must come first, as it fills `_layout`, which the lines below use.
  const TextLayout& layout = Layout(placement.Box.Size());
  if (!_layout->Mesh || _layout->MeshScale != placement.PixelsPerUnit) {
    _layout->Mesh = TextMesh::Make(layout, placement.PixelsPerUnit);
    _layout->MeshScale = placement.PixelsPerUnit;
  }
  return _layout->Mesh;
}

void Text::Paint(Painter& painter, const Placement& placement) const {
  const TextMesh& mesh = Mesh(placement);
  Placement centered = placement;
  // Glyph boxes are measured from the centre of the node's box.
  centered.Origin = placement.ToScreen(placement.Box.Center());
  if (placement.IsPixelAligned()) centered.Origin = glm::round(centered.Origin);
  centered.Tint.A *= Tint.A;

  // The outline fades faster than the letters, through which it would otherwise show.
  Brush brush{mesh.Texture.get(), OutlineColor};
  // At an opacity of 0.5 the outline is drawn at 0.25 of its own.
  brush.Tint.A *= centered.Tint.A * centered.Tint.A;
  // The drop is rounded to whole pixels: a shadow of 3 at 1.5 pixels per unit is 4.5, becomes 5
  // pixels, and so 3.33 units.
  const Vec2 drop(0, std::round(_shadow * placement.PixelsPerUnit) / placement.PixelsPerUnit);
  if (_shadow != 0) {
    // Text without an outline casts the shadow of its letters, still in the outline's colour.
    for (const GlyphQuad& quad : mesh.Outline.empty() ? mesh.Fill : mesh.Outline) {
      painter.AddRectangle(centered, brush, {quad.Box.Min - drop, quad.Box.Max - drop}, quad.Uv);
    }
  }
  for (const GlyphQuad& quad : mesh.Outline) painter.AddRectangle(centered, brush, quad.Box, quad.Uv);
  for (const GlyphQuad& quad : mesh.Fill) {
    // Leaves out Tint's alpha, which is already in `centered`.
    brush.Tint = quad.Tint.value_or(Color{Tint.R, Tint.G, Tint.B});
    painter.AddRectangle(centered, brush, quad.Box, quad.Uv);
  }
  if (Caret) PaintCaret(painter, centered);
}

void Text::PaintCaret(Painter& painter, const Placement& centered) const {
  // Relies on Paint having called Mesh, so that a layout exists.
  const TextLayout& layout = _layout->Result;
  const auto next = std::ranges::find(layout.Characters, *Caret, &PlacedCharacter::Offset);
  // An offset that matches no character, such as the one after the last, puts the caret at the
  // end.
  const Vec2 pen = next == layout.Characters.end() ? layout.End : next->Pen;
  painter.AddRectangle(centered, {.Tint = Tint},
                       {pen + CaretBox.Min * layout.Style.Size, pen + CaretBox.Max * layout.Style.Size});
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text);
  fields("size", Style.Size);
  fields("weight", Style.Weight);
  fields("align", Style.Align);
  fields("line_spacing", Style.LineSpacing);
  fields("wrap", Style.Wraps);
  fields("markup", Style.HasMarkup);
  fields("outline", Style.Outline);
  fields("outline_color", OutlineColor);
  fields("shadow", _shadow);
  fields("fit_width", _fitsWidth);
}

}  // namespace tumble
