/*
 * Lays out strings without drawing them and checks where characters land, which tint they carry
 * and what size the text ends up with. Lines() reduces a layout to a string, so that line breaks
 * can be compared as plain text.
 */
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

using TextLayoutTest = EngineTest;

// The visible characters, with "|" where a new line begins.
std::u32string Lines(const TextLayout& layout) {
  // The layout must hold at least one character, since front() of an empty one is undefined.
  std::u32string lines;
  float baseline = layout.Characters.front().Pen.y;
  for (const PlacedCharacter& character : layout.Characters) {
    // The exchange stores the new baseline and returns the old one, so a bar is added once for
    // each change of height.
    if (std::exchange(baseline, character.Pen.y) != character.Pen.y) lines += '|';
    if (character.Code > ' ') lines += character.Code;
  }
  return lines;
}

TEST_F(TextLayoutTest, BreaksLinesAndReadsTags) {
  // The box is four ideographs wide.
  const std::pair<const char*, std::u32string> cases[] = {{"roll the snow", U"rollthe|snow"},
                                                          {"a\nb", U"a|b"},
                                                          {"WWWWW", U"WWWW|W"},
                                                          {"雪玉を転がす", U"雪玉を転|がす"},
                                                          {"転がそう。次", U"転がそ|う。次"},
                                                          {"<color=#F00>a</color>b", U"ab"},
                                                          {"<color=", U"<color="},
                                                          {"a\xFF\xE9\x9B", U"a\uFFFD\uFFFD"}};
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(Lines(TextLayout::Make(text, {.Size = 10, .Wraps = true}, {40, 0})), lines) << text;
  }

  const auto colored = TextLayout::Make("a<color=#00FF00>b</color>c", {}).Characters;
  // Tags take up no index: a, b and c are 0, 1 and 2.
  EXPECT_EQ(colored.at(1).Tint, Colors::Green);
  EXPECT_EQ(colored.at(2).Tint, std::nullopt);
  EXPECT_EQ(TextLayout::Make("<color=#F00>", {.HasMarkup = false}).Characters.size(), 12u);
}

TEST_F(TextLayoutTest, ShrinksIntoItsBoxAndNoFurther) {
  const Vec2 box(200, 60);
  for (const bool wraps : {false, true}) {
    const auto layout = TextLayout::Make("Far more words than there is room for", {.Wraps = wraps}, box);
    for (const PlacedCharacter& character : layout.Characters) {
      // Pens are measured from the middle of the box, here within 102 by 30.6. The extra
      // parentheses keep the macro from splitting its argument at the comma in the braces.
      EXPECT_TRUE((Area{-box * 0.51f, box * 0.51f}.Contains(character.Pen)));
    }
    // Shrinking must not overshoot: the text still takes more than 150 of the width or 45 of the
    // height.
    EXPECT_GT(std::max(layout.Extent.x / box.x, layout.Extent.y / box.y), 0.75f);
  }
  EXPECT_EQ(TextLayout::Make("Fits", {.Size = 40}, box).Style.Size, 40);
}

}  // namespace
}  // namespace tumble
