/*
 * Opens popups over a booted game and clicks through them to check their events, how they close,
 * how they block the screen and how they fit beside the banner. Open and Click go through the
 * popup manager, which counts open popups and keeps the input block up until the last is gone.
 * Closing takes time for most popups, so a check made straight after a click tests something else
 * than one made after PopupSeconds. Tests that change the zone or the content boot a second time,
 * since SetUp has already booted once.
 */
#include <gmock/gmock.h>

#include "ads/AdTimer.h"
#include "engine/core/Screen.h"
#include "engine/ui/Pressable.h"
#include "framework/FrameworkComponents.h"
#include "framework/Service.h"
#include "screens/BootScreenTest.h"
#include "screens/popups/CommonPopup.h"
#include "screens/popups/ConfigPopup.h"
#include "support/ContentHost.h"
#include "support/FakeAdMediation.h"
#include "support/LoggedEvents.h"

namespace tumble {
namespace {

using testing::ElementsAre;

class PopupTest : public BootScreenTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Boot()); }

  // The fake stands in for the ad service during the boot. The pointer kept here does not own it
  // and is taken afresh whenever services are swapped.
  void SwapServices(Platform& platform) override { _ads = FakeAdMediation::Install(platform); }

  // Returns once the opening is over, so that clicks are accepted. The Ref turns false when the
  // popup is destroyed, which the tests use to see that it has gone.
  template <class T>
  Ref<T> Open(Popup kind) {
    const Ref<T> popup = Popups().Create<T>(kind, false);
    popup->Show();
    RunSeconds(PopupSeconds);
    return popup;
  }

  FakeAdMediation* _ads = nullptr;
};

// Both buttons are clicked twice, a frame apart, and the string records what fired: "yn" means one
// run each. Yes leaves this popup standing, while No closes it.
TEST_F(PopupTest, EachButtonRunsItsPresentActionOnce) {
  const auto popup = Open<CommonPopup>(Popup::Common);
  popup->Init("Title", "Text", "Yes", "No");
  std::string fired;
  popup->YesEvent = [&fired] { fired += 'y'; };
  popup->NoEvent += [&fired] { fired += 'n'; };
  Click("YesBtn");
  Click("YesBtn");
  RunSeconds(PopupSeconds);
  ASSERT_TRUE(popup);

  Click("NoBtn");
  Click("NoBtn");
  RunSeconds(PopupSeconds);
  EXPECT_EQ(fired, "yn");
  EXPECT_FALSE(popup);
}

TEST_F(PopupTest, HidingCallsBackThenNotifiesThenDestroysAndHappensOnce) {
  const auto popup = Open<CommonPopup>(Popup::Common);
  std::vector<std::string> steps;
  popup->OnHide().Subscribe(Popups(), [&steps] { steps.push_back("OnHide"); });
  popup->Hide([&steps] { steps.push_back("first"); });
  RunFrames(2);
  // A second Hide during the closing is ignored along with its callback: "second" must not turn up
  // in the steps.
  popup->Hide([&steps] { steps.push_back("second"); });
  // Still empty after a few frames, because the callbacks wait for the closing to end.
  EXPECT_THAT(steps, ElementsAre());
  RunSeconds(PopupSeconds);
  EXPECT_THAT(steps, ElementsAre("first", "OnHide"));
  EXPECT_FALSE(popup);
}

TEST_F(PopupTest, TheScreenIsBlockedUntilTheLastPopupHasGone) {
  // A button on a canvas of its own outside the popups, to probe whether clicks get past them.
  Node& behind = Template::FromData(Data::Parse(R"({"components": {"Canvas": {}, "Button": {}}})", "test"))
                     ->Instantiate();
  const Ref<BasePopup> popups[] = {Open<BasePopup>(Popup::Common), Open<BasePopup>(Popup::Common)};
  int count = 2;
  for (BasePopup* popup : popups) {
    // Compares with 2 and then 1, so closing the first popup must not lift the block while the
    // second is open.
    EXPECT_EQ(Popups().PopupCount(), count--);
    EXPECT_FALSE(Pointer::CanReach(behind));
    popup->Hide();
    RunSeconds(PopupSeconds);
  }
  EXPECT_TRUE(Pointer::CanReach(behind));

  const Ref<BasePopup> popup = Open<BasePopup>(Popup::Common);
  // Removes popups without the closing time: one frame later the popup, the count and the block
  // are gone.
  Popups().RemoveAll();
  RunFrames();
  EXPECT_FALSE(popup);
  EXPECT_EQ(Popups().PopupCount(), 0);
  EXPECT_TRUE(Pointer::CanReach(behind));
}

TEST_F(PopupTest, EveryControlIsInViewAndClearOfTheBannerInAnyWindow) {
  constexpr float BannerHeight = 100;
  for (const Vec2 screen : {Vec2(540, 960), Vec2(360, 780), Vec2(1280, 720)}) {
    Screen::Resize(screen);
    for (const Popup kind :
         {Popup::Common, Popup::ConfirmationOfTermsPopup, Popup::ConfigPopup, Popup::GDPRConfigPopup}) {
      for (const Pressable* control : Open<BasePopup>(kind)->GetNode().GetAllInChildren<Pressable>()) {
        if (!control->IsActiveAndEnabled()) continue;
        // The part of the window above the banner, with y counted from the bottom. The banner's
        // height is in canvas units, so it is scaled to pixels: at 0.5 pixels per unit, 100 units
        // take up 50 pixels.
        const Area free{{0, BannerHeight * Placement::Of(control->GetNode()).PixelsPerUnit}, screen};
        EXPECT_TRUE(free.Contains(control->ScreenArea().Min) && free.Contains(control->ScreenArea().Max) &&
                    Pointer::CanReach(control->GetNode()))
            << control->GetNode().Name() << " at a width of " << screen.x;
      }
      // Clears the popup before the next one opens, which would otherwise lie on top of it.
      Popups().RemoveAll();
    }
  }
}

TEST_F(PopupTest, TheSettingsSwitchAtOnceAndCloseAtOnce) {
  const auto popup = Open<ConfigPopup>(Popup::ConfigPopup);
  const bool vibe = Service::Player()->Vibe();
  ASSERT_TRUE(Service::Player()->Sound());
  // Sound starts on and is pressed twice in quick succession. The second press falls too soon
  // after the first and is dropped, so sound ends up off rather than back on. The other button is
  // not held up by that.
  for (const char* control : {"SoundBtn", "SoundBtn", "VibrationBtn"}) Click(control);
  EXPECT_FALSE(Service::Player()->Sound());
  EXPECT_NE(At("SoundBtn/Icon").Get<Image>()->Tint, Colors::Black);
  EXPECT_NE(Service::Player()->Vibe(), vibe);
  RunSeconds(0.2f);
  Click("SoundBtn");
  // After 0.2 seconds the button takes presses again, and black is the tint for on.
  EXPECT_EQ(At("SoundBtn/Icon").Get<Image>()->Tint, Colors::Black);

  Click("CloseBtn");
  // No PopupSeconds here: this popup has to be gone in the frame of the click.
  EXPECT_FALSE(popup);
}

TEST_F(PopupTest, TheGearShowsInTheConsentRegionAndReturnsAfterItsPopups) {
  Popups().ShowSetting();
  EXPECT_FALSE(At("Gear").IsActive());
  // Without this the boot in the consent region would stop at the terms.
  Service::Player()->SetAgreeServiceTerms(true);
  _zone.Set("Europe/Berlin");
  ASSERT_TRUE(Boot());
  Popups().ShowSetting();
  Service::Ad()->ShowBannerBottom();

  Click("Gear");
  ASSERT_TRUE(RunUntilOpen<ConfigPopup>());
  EXPECT_FALSE(At("Gear").IsActive());
  Click("CloseBtn");

  // This click lands only if the gear came back when the first popup closed.
  Click("Gear");
  ASSERT_TRUE(RunUntilOpen<ConfigPopup>());
  // The button is switched on by hand so that the test can reach the data settings through it.
  At("DataSettingBtn").SetActive(true);
  Click("DataSettingBtn");
  RunSeconds(PopupSeconds);
  // Going from one popup to the next must not let the gear or the banner show in between; both
  // return after the last has closed.
  EXPECT_FALSE(At("Gear").IsActive());
  EXPECT_TRUE(_ads->VisibleViews.empty());
  Click("YesBtn");
  RunSeconds(PopupSeconds);
  EXPECT_TRUE(At("Gear").IsActive());
  EXPECT_THAT(_ads->VisibleViews, ElementsAre(AdFormat::Banner));
}

TEST_F(PopupTest, TheCountersShowWhatTheyWereLastGiven) {
  Service::Player()->AddCoin(1234);
  const std::string balance = std::to_string(Service::Player()->Coin());
  Popups().ShowWallet();
  // The wallet shows the balance as it was at ShowWallet, so this later coin must not appear.
  Service::Player()->AddCoin(1);
  RunFrames();
  EXPECT_EQ(TextAt("Balance"), balance);

  // Five keys light three cells, as there are no more to light.
  for (const auto& [keys, lit] : {std::pair{5, 3}, {1, 1}, {0, 0}}) {
    Popups().ShowKey(keys);
    const auto isLit = [](const auto& cell) { return cell->Find("On")->IsActiveInWorld(); };
    EXPECT_EQ(std::ranges::count_if(At("Keys").Children(), isLit), lit);
  }
}

TEST_F(PopupTest, TheCountdownRunsToZeroAndGivesWayToANewOneOrANewScene) {
  Popups().CreateAdTimer();
  RunSeconds(1.5f);
  Popups().CreateAdTimer();
  // Half a second into the new countdown, so that the samples below fall mid-second and not on a
  // change of digit. The first timer, 1.5 seconds older, must be gone by now.
  RunSeconds(0.5f);
  ASSERT_EQ(Popups().GetNode().GetAllInChildren<AdTimer>().size(), 1u);
  // The second "0:00" shows that the count stops at zero instead of running below it.
  for (const char* text : {"0:05", "0:04", "0:03", "0:02", "0:01", "0:00", "0:00"}) {
    EXPECT_EQ(TextAt("Seconds"), text);
    RunSeconds(1);
  }
  EXPECT_EQ(Scenes::Find<AdTimer>()->_gageImg->Fill(), 1);

  const Action endings[] = {[] { Popups().DestroyAdTimer(); }, [] { Scenes::Load("InGame"); }};
  for (const Action& end : endings) {
    Popups().CreateAdTimer();
    end();
    // Long enough for a timer that was merely hidden or still ticking to be noticed.
    RunSeconds(2);
    EXPECT_FALSE(Scenes::Find<AdTimer>());
  }
}

TEST_F(PopupTest, ThereIsNoCountdownWhileItsFlagIsOff) {
  ContentHost host;
  host.Master.SetRows("ab_test", R"([[1, "test_show_ad_timer", 0]])");
  host.Master.SetCell("version_info", 1, "every_time_update", "1");
  host.Publish();
  // SetUp has already booted without this host, so the flag's row comes in with the Boot below.
  _options.Desktop.Game.ContentUrl = host.Url();
  ASSERT_TRUE(Boot());
  Popups().CreateAdTimer();
  EXPECT_FALSE(Scenes::Find<AdTimer>());
}

TEST_F(PopupTest, ThirtyEarlyTapsOpenTheAdDebugger) {
  // Stops at 29 taps, one short of what opens the debugger.
  for (int tap = 1; tap < 30; ++tap) Click("DebuggerButton");
  EXPECT_EQ(_ads->DebuggerCount, 0);
  Click("DebuggerButton");
  EXPECT_EQ(_ads->DebuggerCount, 1);
  EXPECT_THAT(LoggedEvents(_dataDirectory.Path()), testing::Contains("ShowMaxDebugMenu"));
  RunSeconds(30);
  Click("DebuggerButton");
  EXPECT_EQ(_ads->DebuggerCount, 1);
}

TEST(PopupManagerTest, AMissingTemplateGivesNothingAndBlocksNothing) {
  // Declared before the engine, so that the directory outlives it.
  const TempDirectory noResources;
  const Engine engine({.ResourceRoot = noResources.Path()});
  // The component names have to be registered before the template below can create a manager from
  // its data.
  RegisterFrameworkComponents();
  constexpr std::string_view Manager = R"({"components": {"LQPopupManager": {"input_block_panel": "Block"}},
                                           "children": [{"name": "Block", "active": false}]})";
  const Node& node = Template::FromData(Data::Parse(Manager, "test"))->Instantiate();
  EXPECT_EQ(LQPopupManager::I()->Create<BasePopup>(Popup::Common, false), nullptr);
  // Create fails for want of a template, and it must do so without switching on the block panel,
  // which nothing would switch off again.
  EXPECT_FALSE(node.Find("Block")->IsActive());
  EXPECT_EQ(LQPopupManager::I()->PopupCount(), 0);
}

}  // namespace
}  // namespace tumble
