#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/text/Font.h"

namespace tumble {

// The look of a text. Lengths are in whatever unit the caller lays it out in.
struct TextStyle {
  float Size = 32;
  FontWeight Weight = FontWeight::Heavy;
  float Outline = 0;
  // The point of the box that the text keeps to: 0 is left or bottom, 1 is right or top.
  Vec2 Align{0.5f};
  float LineSpacing = 1.3f;
  // Whether lines break at the width of the box. They always break at "\n".
  bool Wraps = false;
  // Whether "<color=#RRGGBB>...</color>" colours a part of the text, rather than being shown.
  bool HasMarkup = true;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
  char32_t Code = 0;
  size_t Offset = 0;  // in bytes, within the text
  std::optional<Color> Tint;
  Vec2 Pen{0};  // on the baseline
  float Advance = 0;
};

// Where each character of a text stands, measured from the middle of its box.
struct TextLayout {
  // The text shrinks until it fits the box. A box without width or height sets no limit that way, so with no
  // box at all the text is aligned to the origin.
  static TextLayout Make(std::string_view text, TextStyle style, Vec2 box = Vec2(0));

  TextStyle Style;  // with the size and outline that fit
  Vec2 Extent{0};
  // The pen after the last character.
  Vec2 End{0};
  std::vector<PlacedCharacter> Characters;
};

}  // namespace tumble
