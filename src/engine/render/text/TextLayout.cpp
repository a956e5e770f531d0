/*
 * Turns a text into characters with pen positions, with y growing upwards from the middle of the
 * box. Make reads the characters once, with advances in ems, then breaks and measures lines at
 * ever smaller sizes until they fit. Only then does PlaceLines scale the advances to the caller's
 * unit, so it must run just once. The lines are spans into the layout's own characters, which must
 * not be added to or removed in between.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/render/text/Utf8.h"

namespace tumble {
namespace {

constexpr std::string_view ColorTag = "<color=";
constexpr std::string_view ColorEndTag = "</color>";
// How far the baseline lies below the middle of its line, in ems: half the height of a capital.
constexpr float BaselineDrop = 0.365f;
constexpr float ShrinkStep = 0.96f;
constexpr float SmallestShrink = 0.2f;

struct Line {
  std::span<PlacedCharacter> Characters;
  float Width = 0;
};

// Moves past a colour tag at `offset`, if there is a well-formed one, and notes what it does.
bool ReadTag(std::string_view text, size_t& offset, std::vector<Color>& colors) {
  const std::string_view rest = text.substr(offset);
  // An end tag with no colour open is not taken as a tag, so its characters are shown.
  if (rest.starts_with(ColorEndTag) && !colors.empty()) {
    colors.pop_back();
    offset += ColorEndTag.size();
    return true;
  }
  if (!rest.starts_with(ColorTag)) return false;
  const size_t close = rest.find('>');
  if (close == std::string_view::npos) return false;
  const auto color = Color::FromCode(rest.substr(ColorTag.size(), close - ColorTag.size()));
  if (!color) return false;
  colors.push_back(*color);
  // `close` counts from the start of the tag: in "<color=#FF0000>" it is 14, and the offset moves
  // on by 15.
  offset += close + 1;
  return true;
}

// The advances are still in ems.
std::vector<PlacedCharacter> ReadCharacters(std::string_view text, const TextStyle& style) {
  const Font& font = Font::Get(style.Weight);
  std::vector<PlacedCharacter> characters;
  std::vector<Color> colors;
  for (size_t offset = 0; offset < text.size();) {
    if (style.HasMarkup && ReadTag(text, offset, colors)) continue;
    PlacedCharacter& character = characters.emplace_back();
    character.Offset = offset;
    character.Code = ReadCharacter(text, offset);
    character.Advance = character.Code < ' ' ? 0 : font.Advance(character.Code);
    if (!colors.empty()) character.Tint = colors.back();
  }
  return characters;
}

// Japanese has no spaces: it breaks between any two characters, except before its closing marks.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t FirstIdeographic = 0x2E80;
  constexpr std::u32string_view NeverFirst = U" 、。）」！？ー";
  // The space is in this list too, so a run of spaces stays at the end of a line and the break
  // comes after it.
  if (NeverFirst.find(after) != std::u32string_view::npos) return false;
  return before == ' ' || before >= FirstIdeographic || after >= FirstIdeographic;
}

// How many of the characters go on one line.
size_t LineLength(std::span<const PlacedCharacter> characters, std::optional<float> maxWidth) {
  float width = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t code = characters[i].Code;
    if (code == '\n') return i + 1;
    if (i > 0 && MayBreakBetween(characters[i - 1].Code, code)) lastBreak = i;
    width += characters[i].Advance;
    // With advances of 1 and a width of 3, "ab cd" overflows at "c", where `lastBreak` is 3, so
    // the line is "ab ". A word without a break is cut where it overflows. Even a character wider
    // than the line is taken when it comes first, or BreakLines would never end.
    if (maxWidth && width > *maxWidth && code != ' ' && i > 0) return lastBreak > 0 ? lastBreak : i;
  }
  return characters.size();
}

std::vector<Line> BreakLines(std::span<PlacedCharacter> rest, std::optional<float> maxWidth) {
  std::vector<Line> lines;
  // The body runs once even for an empty text, because Measure needs at least one line to take the
  // maximum of.
  do {
    Line& line = lines.emplace_back(rest.first(LineLength(rest, maxWidth)));
    rest = rest.subspan(line.Characters.size());
    float pen = 0;
    for (const PlacedCharacter& character : line.Characters) {
      pen += character.Advance;
      // The spaces at which a line broke take no room.
      if (character.Code > ' ' || rest.empty()) line.Width = pen;
    }
  } while (!rest.empty());
  return lines;
}

Vec2 Measure(const std::vector<Line>& lines, const TextStyle& style) {
  const float width = std::ranges::max(lines, {}, &Line::Width).Width;
  // The first line is one em high and each further one adds the spacing: three lines at 1.3 make
  // 3.6 ems.
  const float height = 1 + static_cast<float>(lines.size() - 1) * style.LineSpacing;
  return Vec2(width, height) * style.Size + Vec2(2 * style.Outline, 0);
}

bool Fits(Vec2 extent, Vec2 box) {
  constexpr float Tolerance = 1.001f;
  return (box.x <= 0 || extent.x <= box.x * Tolerance) && (box.y <= 0 || extent.y <= box.y * Tolerance);
}

void PlaceLines(const std::vector<Line>& lines, Vec2 box, TextLayout& layout) {
  const TextStyle& style = layout.Style;
  // For a box 100 high and a text 40 high, the top lies at 50 when aligned to the top, 20 when
  // centred and -10 when aligned to the bottom.
  const float top = (style.Align.y - 0.5f) * box.y + (1 - style.Align.y) * layout.Extent.y;
  float baseline = top - (0.5f + BaselineDrop) * style.Size;
  for (const Line& line : lines) {
    const float left = (style.Align.x - 0.5f) * (box.x - 2 * style.Outline);
    layout.End = {left - style.Align.x * line.Width * style.Size, baseline};
    for (PlacedCharacter& character : line.Characters) {
      character.Pen = layout.End;
      character.Advance *= style.Size;
      layout.End.x += character.Advance;
    }
    baseline -= style.LineSpacing * style.Size;
  }
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, TextStyle style, Vec2 box) {
  TextLayout layout{.Style = style, .Characters = ReadCharacters(text, style)};
  std::vector<Line> lines;
  // NOLINTNEXTLINE(bugprone-float-loop-counter,*.FloatLoopCounter): the number of tries need not be exact
  for (float shrink = 1; shrink >= SmallestShrink; shrink *= ShrinkStep) {
    // Each try scales the caller's size, not the one before it: 1, 0.96, 0.9216 and so on. If none
    // fits, the last and smallest one stays.
    layout.Style.Size = style.Size * shrink;
    layout.Style.Outline = style.Outline * shrink;
    std::optional<float> maxWidth;
    // The limit is in ems, like the advances. A box 320 wide holds 10 ems at size 32 without an
    // outline, and more as the text shrinks, so the lines must be broken anew on each try.
    if (style.Wraps && box.x > 0) maxWidth = (box.x - 2 * layout.Style.Outline) / layout.Style.Size;
    lines = BreakLines(layout.Characters, maxWidth);
    layout.Extent = Measure(lines, layout.Style);
    if (Fits(layout.Extent, box)) break;
  }
  PlaceLines(lines, box, layout);
  return layout;
}

}  // namespace tumble
