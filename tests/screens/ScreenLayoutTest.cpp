/*
 * Opens the screens in windows of several shapes and checks that their buttons can be seen,
 * reached and hit. ExpectUsable does the measuring for whichever screen is open, so each test
 * first brings the window and the screen into the wanted state. Sizes are compared in design units
 * and positions in pixels, with the canvas scale converting between them.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Placement.h"
#include "framework/Globals.h"
#include "support/ScreensTest.h"

namespace tumble {
namespace {

// In design units.
constexpr float BannerHeight = 100;
constexpr float RectangleHeight = 330;
constexpr float LeastButtonHeight = 88;
// In pixels.
constexpr float NotchAllowance = 41;

class ScreenLayoutTest : public ScreensTest {
 protected:
  static void ExpectUsable(std::string_view screen, float adHeight) {
    const float scale = Placement::Of(NodeAt(screen)).PixelsPerUnit;
    // The ad covers the bottom of the window, so its height in units is scaled to pixels: at 0.5
    // pixels per unit, a banner of 100 takes 50. The upper edge may pass the safe area by
    // NotchAllowance.
    const Area free{{Screen::SafeArea().Min.x, adHeight * scale},
                    Screen::SafeArea().Max + Vec2(0, NotchAllowance)};
    for (const Button* button : NodeAt(screen).GetAllInChildren<Button>()) {
      if (!button->IsActiveAndEnabled()) continue;
      SCOPED_TRACE(std::string(screen) + "/" + button->GetNode().Name());
      const Area area = button->ScreenArea();
      EXPECT_TRUE(free.Contains(area.Min) && free.Contains(area.Max));
      // Rounding keeps float error in the layout from failing a button that is exactly 88 units
      // high.
      EXPECT_GE(std::round(area.Size().y / scale), LeastButtonHeight);
      EXPECT_TRUE(Pointer::CanReach(button->GetNode()));
    }
  }
};

TEST_F(ScreenLayoutTest, EveryButtonIsLargeInViewAndClearOfTheAdsInAnyWindow) {
  Tune({{"show_normal_skin_popup_by_gift_param", 1}});
  const struct {
    Vec2 Size;
    std::optional<Area> Safe;
  } screens[] = {
      {{540, 960}, {}}, {{360, 780}, {}}, {{1280, 720}, {}}, {{1170, 2532}, Area{{0, 102}, {1170, 2391}}}};
  for (const auto& [size, safe] : screens) {
    SCOPED_TRACE(size.x);
    Screen::Resize(size, safe);
    GoHome();
    ExpectUsable("HomePanel", BannerHeight);
    Tap("HomePanel/SkinBtn");
    ExpectUsable("SkinCanvas", BannerHeight);

    GoHome();
    Finish("GameOver");
    ExpectUsable("GameOverPanel", BannerHeight);

    GoHome();
    Finish("Clear");
    ExpectUsable("ClearPanel", RectangleHeight);
    Tap("ClearPanel/NextBtn");
    RunSeconds(1);
    ExpectUsable("NormalSkinPopup", BannerHeight);
  }
}

TEST_F(ScreenLayoutTest, AnOpenScreenFollowsAWindowThatChangesItsShape) {
  for (const auto& [before, after] :
       {std::pair{Vec2(1280, 720), Vec2(360, 780)}, {{360, 780}, {1280, 720}}}) {
    Screen::Resize(before);
    GoHome();
    Tap("HomePanel/SkinBtn");
    // The screen is already open here, so a layout worked out only on opening would fail.
    Screen::Resize(after);
    ExpectUsable("SkinCanvas", BannerHeight);
  }
}

// A scene is drawn in the frame that loads it, before any of its per-frame hooks has run.
TEST_F(ScreenLayoutTest, AScreenIsCompleteInItsFirstPicture) {
  Scenes::Load(GlobalSceneName::InGame);
  // Just one frame is run, so anything hidden or laid out a frame late is caught.
  RunFrames();
  EXPECT_FALSE(Shows("NameField/Hint"));
  EXPECT_FALSE(Shows("BoostBtn/Spinner"));

  Pointer::Click("HomePanel/SkinBtn");
  RunFrames();
  EXPECT_TRUE(Pointer::CanReach(NodeAt("Pages/Cell1")));
}

}  // namespace

}  // namespace tumble
