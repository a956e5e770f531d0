/*
 * Draws the widget gallery into an offscreen window and checks the captured pixels. A test changes
 * its nodes first and then calls Draw(), which runs frames before it draws and reads the picture
 * back. ColorAt() and EdgeOf() find their pixels through the node's rectangle as it is when they
 * are called, so a node must not move between the capture and the reading.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/Display.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LQUtil.h"
#include "platform/desktop/Window.h"
#include "support/EngineTest.h"
#include "support/Pointer.h"

namespace tumble {
namespace {

// As the first base it is built before EngineTest and the Display member and destroyed after both,
// so the window is there as long as they live.
struct Offscreen {
  Window Surface{{.Width = 640, .Height = 1136, .IsOffscreen = true}};
};

// Draws the gallery of widgets at one pixel a unit.
class PainterTest : Offscreen, public EngineTest {
 protected:
  PainterTest() { Screen::Resize({640, 1136}); }

  Picture Draw() {
    RunFrames();
    _display.Draw();
    return _display.Capture();
  }

  // At a point of a node's rectangle, given in fractions from its bottom left.
  Vec3 ColorAt(const Picture& picture, std::string_view name, Vec2 share) const {
    // A share outside 0 to 1 is extrapolated, not clamped: -0.03 lands just below the node.
    const Area area = Placement::Of(*_gallery.Find(name)).ScreenArea();
    const glm::ivec2 pixel = glm::mix(area.Min, area.Max, share);
    // Screen rows count from the bottom and picture rows from the top: at a height of 1136, y = 0
    // is row 1135.
    const Color color = picture.At(pixel.x, picture.Height - 1 - pixel.y);
    return {color.R, color.G, color.B};
  }

  // The first row of pixels, counted from the bottom, that is not the backdrop, going from `start` by `step`
  // through the middle of a node.
  int EdgeOf(const Picture& picture, std::string_view name, int start, int step) const {
    constexpr int Reach = 200;
    const int x = Truncate(Placement::Of(*_gallery.Find(name)).ScreenArea().Center().x);
    int y = start;
    for (int i = 0; i < Reach; ++i, y += step) {
      const Color color = picture.At(x, picture.Height - 1 - y);
      // A start that is already off the backdrop is returned unchanged, so the caller has to begin
      // outside the node.
      if (glm::distance(Vec3(color.R, color.G, color.B), _backdrop) > 0.05f) break;
    }
    // If nothing was found, this is 200 steps away from the start.
    return y;
  }

  const Vec3 _red{1, 0, 0};
  // About (0.31, 0.66, 0.97), the same as the Board's #4FA8F7 below. EdgeOf() depends on that
  // match.
  const Vec3 _backdrop = Vec3(0x4F, 0xA8, 0xF7) / 255.0f;
  Display _display;
  Node& _gallery = Resources::Load<Template>("Widgets")->Instantiate();
};

TEST_F(PainterTest, FillsSlicesAndClips) {
  // Two points on either side of an edge pin it down: the Bar is red at 0.55 and bare at 0.65, so
  // its fill ends in between. The List's point lies just outside its rectangle, where content has
  // to be cut off.
  const struct {
    const char* Name;
    Vec2 Share;
    Vec3 Expected;
  } cases[] = {
      {"Bar", {0.55, 0.5}, _red},       {"Bar", {0.65, 0.5}, _backdrop},  {"Bar", {0.01, 0.98}, _backdrop},
      {"Bar", {0.12, 0.9}, _red},       {"Clock", {0.7, 0.7}, _red},      {"Clock", {0.45, 0.2}, _red},
      {"Clock", {0.2, 0.4}, _backdrop}, {"Clock", {0.4, 0.8}, _backdrop}, {"Fan", {0.1, 0.1}, _red},
      {"Fan", {0.55, 0.9}, _red},       {"Fan", {0.7, 0.5}, _backdrop},   {"List", {0.5, -0.03}, _backdrop}};
  const Picture picture = Draw();
  for (const auto& [name, share, expected] : cases) {
    EXPECT_TRUE(IsNear(ColorAt(picture, name, share), expected, 0.02f)) << name << " " << share.x;
  }
}

TEST_F(PainterTest, AGroupFadesWhatIsBelowItAndALostSpriteLeavesNothing) {
  _gallery.Find("Fan")->Add<Group>().SetAlpha(0.25f);
  _gallery.Find("Clock")->Get<Image>()->SetSprite(nullptr);
  const Picture picture = Draw();
  // A quarter of red over three quarters of the backdrop, about (0.48, 0.49, 0.73).
  EXPECT_TRUE(IsNear(ColorAt(picture, "Fan", {0.1, 0.1}), glm::mix(_backdrop, _red, 0.25f), 0.02f));
  // With its sprite this point is red, as the test above shows.
  EXPECT_TRUE(IsNear(ColorAt(picture, "Clock", {0.7, 0.7}), _backdrop, 0.02f));
}

TEST_F(PainterTest, AnAddedColourBrightensOnlyThatSprite) {
  LQUtil::AddColor(*_gallery.Find("Bar")->Get<Image>(), {0, 0.5f, 1});
  const Picture picture = Draw();
  // (1, 0, 0) + (0, 0.5, 1) = (1, 0.5, 1).
  EXPECT_TRUE(IsNear(ColorAt(picture, "Bar", {0.3, 0.5}), {1, 0.5f, 1}, 0.02f));
  // The empty corner of the sprite must stay empty, not take on the added colour.
  EXPECT_TRUE(IsNear(ColorAt(picture, "Bar", {0.01, 0.98}), _backdrop, 0.02f));
  EXPECT_TRUE(IsNear(ColorAt(picture, "Clock", {0.7, 0.7}), _red, 0.02f));
}

TEST_F(PainterTest, APressedButtonSinksAndDarkensInItsOwnColourWhileALockedOneIsGrey) {
  const struct {
    const char* Template;
    int Height;
  } cases[] = {{"Ui/Button", 104}, {"Ui/PlainButton", 88}, {"Ui/BlueButton", 104}};
  // These index the state names, the rows of the grid and the looks, so their orders have to
  // agree.
  enum { Resting, Held, Locked };
  const char* const states[] = {"Resting", "Held", "Locked"};
  // A plain sheet over the gallery, so that EdgeOf() meets nothing but the buttons.
  Spawn(R"({"name": "Board", "components": {"Rect": {"anchor": "fill"}, "Image": {"color": "#4FA8F7"}}})",
        &_gallery);
  for (size_t i = 0; i < std::size(cases); ++i) {
    for (size_t state = 0; state < std::size(states); ++state) {
      // A column for each template, at x = -205, 0 and 205, and a row for each state, at y = 300,
      // 100 and -100. The indices are cast to int first, as an unsigned 0 - 1 would wrap around.
      Spawn(fmt::format(R"({{"name": "{}{}", "base": "{}", "components": {{
                               "Rect": {{"offset": [{}, {}], "size": [190, {}]}},
                               "Button": {{"interactable": {}}}}}}})",
                        states[state], i, cases[i].Template, 205 * (int(i) - 1), 300 - 200 * int(state),
                        cases[i].Height, state != Locked),
            _gallery.Find("Board"));
    }
  }

  // The edges are counted from those of the node's rectangle.
  struct Look {
    Vec3 Face;
    int Top;
    int Bottom;
  };
  std::vector<std::array<Look, 3>> looks;
  for (size_t i = 0; i < std::size(cases); ++i) {
    Pointer::Press(Pointer::CenterOf(*_gallery.Find(fmt::format("{}{}", states[Held], i))));
    const Picture picture = Draw();
    // Let go far from the button, after the capture, so that the next round starts with nothing
    // held.
    Pointer::Release({1, 1});
    std::array<Look, 3>& look = looks.emplace_back();
    for (size_t state = 0; state < std::size(states); ++state) {
      const std::string name = fmt::format("{}{}", states[state], i);
      const Area area = Placement::Of(*_gallery.Find(name)).ScreenArea();
      const int top = Truncate(area.Max.y);
      const int bottom = Truncate(area.Min.y);
      // With a top of 500 and the first coloured pixel at 495, Top is -5. The scans start 8 pixels
      // outside the rectangle, so edges further out than that are reported as 8 off.
      look[state] = {ColorAt(picture, name, {0.5f, 0.62f}), EdgeOf(picture, name, top + 8, -1) - top,
                     EdgeOf(picture, name, bottom - 8, 1) - bottom};
    }
  }

  const auto luminance = [](Vec3 color) { return glm::dot(color, {0.3f, 0.59f, 0.11f}); };
  // Zero for a grey and 1 for pure red, however bright the colour is.
  const auto chroma = [](Vec3 color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].Template);
    const auto& [resting, held, locked] = looks[i];
    EXPECT_GE(resting.Top - held.Top, 4);
    // The top comes down while the bottom stays, so the button gets shorter instead of moving.
    EXPECT_NEAR(held.Bottom, resting.Bottom, 1);
    EXPECT_NEAR(locked.Top, resting.Top, 1);
    EXPECT_LT(luminance(held.Face), luminance(resting.Face) - 0.04f);
    // A pressed button keeps its colour, so that it never looks like any locked one.
    for (size_t j = 0; j < std::size(cases); ++j)
      EXPECT_GT(chroma(held.Face), chroma(looks[j][Locked].Face) + 0.05f) << "beside " << cases[j].Template;
  }
}

TEST_F(PainterTest, APngShowsUprightAndABrokenSpriteIsNamed) {
  // One pixel wide and two high, opaque red above a fully transparent one. Upside down, the two
  // checks below would swap their results.
  Picture{1, 2, {255, 0, 0, 255, 0, 0, 0, 0}}.SavePng(_resources.Path() / "Flag.png");
  Spawn(
      R"({"name": "Flag", "components": {"Rect": {"offset": [-250, -450], "size": 60}, "Image": {"sprite": "Flag"}}})",
      &_gallery);
  const Picture picture = Draw();
  EXPECT_TRUE(IsNear(ColorAt(picture, "Flag", {0.5, 0.9}), _red, 0.02f));
  EXPECT_TRUE(IsNear(ColorAt(picture, "Flag", {0.5, 0.1}), _backdrop, 0.02f));

  _resources.Write("Broken.png", "no picture");
  EXPECT_THROW(Resources::Load<Sprite>("Broken"), DataError);
}

TEST_F(PainterTest, TextsOutliveTheAtlasPageThatTheyWereDrawnFrom) {
  const Picture before = Draw();
  Text& giant =
      *Spawn(R"({"components": {"Rect": {}, "Text": {"text": "雪玉を転がそう", "outline": 8}}})", &_gallery)
           .Get<Text>();
  // Enough large glyphs to fill two pages.
  for (int size = 240; size < 252; ++size) {
    // Each new size needs glyphs of its own, and the difference from the first picture proves that
    // the giant text was really drawn.
    giant.Style.Size = static_cast<float>(size);
    EXPECT_FALSE(Draw().Bytes == before.Bytes);
  }
  giant.SetText("");
  // The clone is a text drawn for the first time after the pages filled up, and it takes the place
  // of the hidden original. The other texts have been there throughout, so equal bytes vouch for
  // old and new alike.
  _gallery.Find("Heading")->Clone(&_gallery);
  _gallery.Find("Heading")->SetActive(false);
  EXPECT_TRUE(Draw().Bytes == before.Bytes);
}

}  // namespace
}  // namespace tumble
