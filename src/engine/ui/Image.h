#pragma once

#include <array>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tumble {

struct Brush;

// How an image's fill amount uncovers it:
//   horizontal     from the left; a sliced image keeps both its ends
//   radial         clockwise from the top, around the middle
//   half_circle    clockwise from the left to the right, around the middle of the bottom edge
enum class FillMethod { None, Horizontal, Radial, HalfCircle };
constexpr auto EnumNames(FillMethod) {
  return std::array<std::string_view, 4>{"none", "horizontal", "radial", "half_circle"};
}

// A sprite stretched over the node's rectangle and multiplied by the colour, or a plain rectangle of that
// colour if it never had a sprite.
//
//   "Image": { "sprite": "Sprites/Ui/Coin", "keep_aspect": true }
//   "Image": { "sprite": "Sprites/Ui/Bar", "border": 16, "color": "#35C46B", "fill_method": "horizontal",
//              "fill": 0 }
//   "Image": { "sprite": "Sprites/Ui/ButtonGreen", "border": 40, "lip": 16.5 }
class Image : public Graphic {
 public:
  // No sprite leaves the image empty.
  void SetSprite(Asset<Sprite> sprite);

  float Fill() const { return _fill; }
  void SetFill(float fill) { _fill = glm::clamp(fill, 0.0f, 1.0f); }

  void Paint(Painter& painter, const Placement& placement) const override;
  void Describe(Fields& fields) override;

  // The material's main colour is added to the sprite, which a tint could only darken.
  Asset<Material> AddedMaterial;

 private:
  // Canvas units for one unit of the sprite, in a rectangle of that size.
  float SpriteScale(Vec2 size) const;
  // The rows of the sprite from `low` to `high`, in its units from its bottom, where the whole sprite would
  // fill `box`. A sliced sprite is cut only within its bottom margin.
  void PaintRows(Painter& painter, const Placement& placement, const Brush& brush, Area box, float scale,
                 float low, float high) const;

  Asset<Sprite> _sprite;
  bool _isEmpty = false;
  // The margins of the sprite that do not stretch, in its own units: [left, bottom, right, top] or one
  // number.
  Vec4 _border{0};
  // Canvas units for one unit of those margins.
  float _borderScale = 1;
  bool _keepsAspect = false;
  // The height of the sprite's lower edge, in its own units, over which its face sinks while the control
  // that it belongs to is pressed. No more than the bottom margin.
  float _lip = 0;
  FillMethod _fillMethod = FillMethod::None;
  float _fill = 1;
};

}  // namespace tumble
