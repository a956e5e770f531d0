/*
 * Checks the framework's interface components on nodes spawned from JSON: animation callbacks,
 * canvas scaling, the safe area and the touch panel. Components are named in the JSON, so the
 * fixture registers them before any test spawns a node. Time passes and pointer events arrive only
 * through RunFrames, and the screen is set before the nodes that depend on it are spawned.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/BaseAnimator.h"
#include "framework/FrameworkComponents.h"
#include "framework/TouchEventPanel.h"
#include "support/EngineTest.h"
#include "support/Pointer.h"

namespace tumble {
namespace {

class UiHelpersTest : public EngineTest {
 protected:
  UiHelpersTest() { RegisterFrameworkComponents(); }
};

TEST_F(UiHelpersTest, CallsBackWhenAStateHasPlayedThroughOrIsLeft) {
  BaseAnimator& element =
      *Spawn(R"({"components": {"BaseAnimator": {}, "Animator": {"controller": {"layers": [
      {"entry": "Once", "states": {"Once": {"duration": 0.5}, "Loop": {"duration": 1, "loop": true}}},
      {"name": "Upper", "states": {"Wave": {"duration": 2}}}]}}}})")
           .Get<BaseAnimator>();
  bool isDone = false;
  const Action finish = [&isDone] { isDone = true; };
  // Clears the flag, then counts frames until the callback sets it. The cap of 100 keeps a
  // callback that never comes from hanging the test.
  const auto secondsUntilDone = [&] {
    int frames = 0;
    for (isDone = false; !isDone && frames < 100; ++frames) RunFrames();
    return static_cast<float>(frames) * FrameTime;
  };

  element.AfterEvent = finish;
  EXPECT_NEAR(secondsUntilDone(), 0.5, 0.1);
  // A looping state has no end, so its callback comes after the first full pass.
  element.Play("Loop", finish);
  EXPECT_NEAR(secondsUntilDone(), 1, 0.1);
  element.Play("Wave", "Upper", finish);
  EXPECT_NEAR(secondsUntilDone(), 2, 0.1);

  element.Play("Loop", finish);
  RunFrames(3);
  // Leaving Loop early must call its callback at once and not after the rest of the second. As the
  // flag is cleared after this call, the callback has to come in a following frame.
  element.SkipAnimation("Once");
  EXPECT_NEAR(secondsUntilDone(), 0, 0.1);
}

TEST_F(UiHelpersTest, OnlyAWideScreenMakesTheCanvasMatchItsHeight) {
  // Measured against 640 by 1136, the tall screen keeps to its width, 1080 / 640 = 1.69. The wide
  // one would get 2.4 from its width and takes 2048 / 1136 = 1.80 from its height.
  for (const auto& [screen, scale] :
       {std::pair{Vec2(1080, 1920), 1080.0f / 640}, {{1536, 2048}, 2048.0f / 1136}}) {
    Screen::Resize(screen);
    EXPECT_FLOAT_EQ(
        Spawn(R"({"components": {"Canvas": {"match": 0}, "WideScreenResize": {}}})").Get<Canvas>()->Scale(),
        scale);
  }
}

TEST_F(UiHelpersTest, AnchorsKeepToTheSafeAreaButMayReachIntoTheTopInset) {
  Screen::Resize({1000, 2000}, Area{{10, 50}, {1000, 1900}});
  const Area area =
      Placement::Of(Spawn(R"({"components": {"Rect": {"anchor": "fill"}, "SafeAreaBounds": {}}})"))
          .ScreenArea();
  // Left, bottom and right keep to the safe area. Its top lies at 1900, and the node reaches 41 of
  // the 100 units above it.
  EXPECT_TRUE(IsNear(Vec3(area.Min, 0), {10, 50, 0}));
  EXPECT_TRUE(IsNear(Vec3(area.Max, 0), {1000, 1941, 0}));
}

TEST_F(UiHelpersTest, ATouchPanelPassesEventsOnUnlessLocked) {
  TouchEventPanel& panel =
      *Spawn(R"({"components": {"Canvas": {}, "TouchEventPanel": {}}})").Get<TouchEventPanel>();
  std::vector<float> places;
  panel.BeganEvent = panel.MoveEvent =
      panel.EndEvent = [&](const PointerEvent& event) { places.push_back(event.Position.x); };
  // Only the unlocked first round may leave its three places; the locked one adds nothing.
  for (const bool isLocked : {false, true}) {
    panel.IsLock = isLocked;
    Pointer::Press({1, 1});
    Pointer::MoveTo({2, 1});
    Pointer::Release({2, 1});
    RunFrames();
  }
  EXPECT_EQ(places, (std::vector<float>{1, 2, 2}));
}

}  // namespace
}  // namespace tumble
