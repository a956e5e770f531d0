#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/ScreensTest.h"

namespace tumble {
namespace {

// In design units.
constexpr float BannerHeight = 100;
constexpr float RectangleHeight = 330;
constexpr float LeastButtonHeight = 88;

class ScreenLayoutTest : public ScreensTest {
 protected:
  static void ExpectUsable(std::string_view screen, float adHeight) {
    const float scale = NodeAt(screen).GetInParents<Canvas>()->Scale();
    const Area free{{0, adHeight * scale}, Screen::Size()};
    for (const Button* button : NodeAt(screen).GetAllInChildren<Button>()) {
      if (!button->IsActiveAndEnabled()) continue;
      SCOPED_TRACE(std::string(screen) + "/" + button->GetNode().Name());
      const Area area = button->ScreenArea();
      EXPECT_TRUE(free.Contains(area.Min) && free.Contains(area.Max));
      EXPECT_GE(std::round(area.Size().y / scale), LeastButtonHeight);
      EXPECT_TRUE(Pointer::CanReach(button->GetNode()));
    }
  }
};

TEST_F(ScreenLayoutTest, EveryButtonIsLargeInViewAndClearOfTheAdsInAnyWindow) {
  Tune({{"show_normal_skin_popup_by_gift_param", 1}});
  for (const Vec2 size : {Vec2(540, 960), Vec2(360, 780), Vec2(1280, 720)}) {
    SCOPED_TRACE(size.x);
    Screen::Resize(size);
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

}  // namespace

}  // namespace tumble
