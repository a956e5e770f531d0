/*
 * Draws a sprite or a plain colour by settling a box, a brush and a scale, then painting a sector,
 * two bands of rows, one rectangle or nine. Paint tries these in turn, so each branch relies on
 * the earlier ones having returned. Borders and the lip are in the sprite's units and become
 * canvas units through the scale from SpriteScale.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/ImageShapes.h"

namespace tumble {
namespace {

// An SVG is rasterised evenly. One that is stretched far more one way, such as a gradient, needs no detail
// that way.
constexpr float MaxUnevenness = 1.5f;

}  // namespace

void Image::SetSprite(Asset<Sprite> sprite) {
  // Tells a sprite that was taken away, which paints nothing, from one never set, which paints a
  // plain rectangle. The test comes before the move, which may empty the argument.
  _isEmpty = !sprite;
  _sprite = std::move(sprite);
}

void Image::Paint(Painter& painter, const Placement& placement) const {
  Area box = placement.Box;
  const float fill = _fillMethod == FillMethod::None ? 1 : _fill;
  if (_isEmpty || fill <= 0 || box.Size().x <= 0 || box.Size().y <= 0) return;

  const Color& shade = placement.Shade;
  // The inherited tint is left out, since Painter::Add multiplies it in.
  Brush brush{.Tint = {Tint.R * shade.R, Tint.G * shade.G, Tint.B * shade.B, Tint.A}};
  if (AddedMaterial) {
    const Color added = AddedMaterial->MainColor;
    brush.Added = Vec3(added.R, added.G, added.B) * added.A;
  }
  const bool isSliced = _sprite && _border != Vec4(0);
  float scale = 1;
  if (_sprite) {
    scale = SpriteScale(box.Size());
    brush.Texture = &_sprite->TextureAt(scale * placement.PixelsPerUnit);
    const Vec2 half = _sprite->Size() * scale * 0.5f;
    // A 100 by 50 sprite in a 200 by 200 box gets scale 2, and so a centred box of 200 by 100.
    if (_keepsAspect && !isSliced) box = {box.Center() - half, box.Center() + half};
  }

  if (fill < 1 && _fillMethod == FillMethod::Radial) {
    return PaintSector(painter, placement, brush, box, {box.Center(), 0, 360 * fill});
  }
  if (fill < 1 && _fillMethod == FillMethod::HalfCircle) {
    return PaintSector(painter, placement, brush, box, {{box.Center().x, box.Min.y}, -90, 180 * fill});
  }
  // Unsliced, a fill of 0.3 also cuts the sprite's uv at 0.3. A sliced image keeps its whole uv in
  // the narrower box, so both ends stay visible.
  box.Max.x = box.Min.x + box.Size().x * fill;
  if (_sprite && _lip > 0 && fill == 1 && placement.Sunk != Vec2(0)) {
    Placement resting = placement;
    // Sunk is in pixels, as Origin is, so this puts the lip back where it rests. The face is
    // painted second, to lie over the lip it sinks onto.
    resting.Origin -= placement.Sunk;
    PaintRows(painter, resting, brush, box, scale, 0, _lip);
    return PaintRows(painter, placement, brush, box, scale, _lip, _sprite->Size().y);
  }
  if (!isSliced) return painter.AddRectangle(placement, brush, box, {{0, 1}, {fill, 0}});
  PaintSliced(painter, placement, brush, box, _border * scale,
              _border / Vec4(_sprite->Size(), _sprite->Size()));
}

float Image::SpriteScale(Vec2 size) const {
  if (_border != Vec4(0)) {
    // Margins that do not fit shrink alike on all sides, so that corners stay round.
    const Vec2 room = size / glm::max(Vec2(_border.x + _border.z, _border.y + _border.w), Vec2(1));
    // With side margins of 40 in a box 60 wide, room.x is 60 / 80 = 0.75, and each margin shrinks
    // to 30.
    return std::min({_borderScale, room.x, room.y});
  }
  const Vec2 scales = size / _sprite->Size();
  const auto [least, most] = std::minmax(scales.x, scales.y);
  // Scales of 1 and 4 give 1.5, while 1 and 1.2 give 1.2.
  return _keepsAspect ? least : std::min(most, least * MaxUnevenness);
}

void Image::PaintRows(Painter& painter, const Placement& placement, const Brush& brush, Area box, float scale,
                      float low, float high) const {
  const Vec2 size = _sprite->Size();
  const Area uv{{0, 1 - low / size.y}, {1, 1 - high / size.y}};
  if (_border == Vec4(0)) {
    const float bottom = box.Min.y;
    const float unit = box.Size().y / size.y;
    box.Min.y = bottom + low * unit;
    box.Max.y = bottom + high * unit;
    return painter.AddRectangle(placement, brush, box, uv);
  }
  Vec4 border = _border;
  if (high < size.y) {
    // The lower band becomes all bottom margin, so the middle and top rows of the nine have no
    // height. Max is set before Min is raised, because both are measured from the box's original
    // bottom.
    box.Max.y = box.Min.y + high * scale;
    border.y = high;
    border.w = 0;
  }
  box.Min.y += low * scale;
  border.y = std::max(border.y - low, 0.0f);
  PaintSliced(painter, placement, brush, box, border * scale, border / Vec4(size, size), uv);
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite);
  fields("border", _border);
  fields("border_scale", _borderScale);
  fields("keep_aspect", _keepsAspect);
  fields("lip", _lip);
  fields("fill_method", _fillMethod);
  fields("fill", _fill);
}

}  // namespace tumble
