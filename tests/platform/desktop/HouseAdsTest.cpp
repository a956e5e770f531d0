/*
 * Checks the desktop's own ads through the game's ad service: when they can be closed, which
 * callbacks they make and what they cover. StartAds must run first in each test, after any change
 * to _options. Callbacks add a word to _calls, so one comparison shows both their order and their
 * number. Countdowns are passed with RunSeconds, and buttons and views are found by the names of
 * their nodes.
 */
#include "engine/core/GameTime.h"
#include "engine/core/Screen.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/Shortcuts.h"
#include "support/Pointer.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

class HouseAdsTest : public ServicesTest {
 protected:
  void StartAds() {
    LQGameManager& root = StartFirstWave();
    // The parameters and the unit ids have to be in place before CasheData and LoadAdOnBoot below
    // run.
    SetParameters({{"fullscreen_ad_rate", 1}, {"max_banner_ad_enabled", 1}});
    SetTable(Masters().SdkIds, R"("id", "keyword", "android")",
             R"([1, "max_banner_id", "b"], [2, "max_interstitial_id", "i"],
             [3, "max_video_ad_id", "v"], [4, "max_rectangle_banner_id", "r"])");
    root.CasheData();
    // Some tests load another scene while ads are open, and the root has to outlive that.
    root.GetNode().KeepAcrossLoads();
    LAM::I();
    Service::Ad()->LoadAdOnBoot();
  }

  void Tap(std::string_view name) {
    Pointer::Click(name);
    // Gives the click time to take effect before the test looks at the result.
    RunFrames(2);
  }

  void RequestReward() {
    // Exactly one of the three words should follow each request: reward, failure, or a close that
    // came too early.
    Service::Ad()->ShowRewardVideoAd([this] { _calls += "reward;"; }, [this] { _calls += "failed;"; }, {},
                                     [this] { _calls += "unrewarded;"; });
  }

  static std::string TextOf(std::string_view path) { return Scenes::FindNode(path)->Get<Text>()->GetText(); }

  std::string _calls;
};

TEST_F(HouseAdsTest, AnInterstitialClosesAfterASecondThoughTheGameStandsStill) {
  StartAds();
  // Game time stops, yet the ad's countdown has to go on.
  GameTime::SetScale(0);
  Service::Ad()->ShowFullScreenAd([this] { _calls += "closed;"; }, {});
  Scenes::Load("Empty");
  RunSeconds(0.8f);
  // Only 0.8 of the second has passed, so the button does nothing yet. The 0.3 seconds that follow
  // carry it past the second.
  Tap("AdCloseBtn");
  EXPECT_EQ(_calls, "");

  RunSeconds(0.3f);
  // Both buttons are clicked in turn, yet the ad may report its close only once.
  Pointer::Click("AdCloseBtn");
  Tap("AdContinueBtn");
  EXPECT_EQ(_calls, "closed;");
  EXPECT_FALSE(Scenes::FindNode("InterstitialAd"));
}

TEST_F(HouseAdsTest, ARewardComesWithTheCloseAndOnlyAfterTheCountdown) {
  const struct {
    float Seconds;
    const char *Button, *Calls;
  } cases[] = {{0.1f, "AdCloseBtn", "unrewarded;"},
               {4.8f, "AdCloseBtn", "unrewarded;"},
               {5.1f, "AdCloseBtn", "reward;"},
               {5.1f, "AdContinueBtn", "reward;"}};
  StartAds();
  GameTime::SetScale(0);
  for (const auto& row : cases) {
    RequestReward();
    EXPECT_EQ(TextOf("AdSeconds"), "5");
    RunSeconds(row.Seconds);
    // Even after the full countdown the reward waits for the close.
    EXPECT_EQ(_calls, "");
    Tap(row.Button);
    // Takes the words out as well, so that the next row starts with none.
    EXPECT_EQ(std::exchange(_calls, ""), row.Calls) << row.Seconds;
    EXPECT_EQ(LAM::I()->SeVolume(), 1);
  }
}

TEST_F(HouseAdsTest, AFullScreenAdTakesThePointerAndTheKeys) {
  StartAds();
  _resources.Write("Game.json", R"({"components": {"Canvas": {"order": 150}, "Button": {}}})");
  const Node& control = Resources::Load<Template>("Game")->Instantiate();
  // Posts a key and a typed text, runs a frame and tells whether any event is left for the game to
  // read.
  const auto doesAKeyArrive = [this] {
    Input::Post(Key{'r'});
    Input::Post(TypedText{"r"});
    RunFrames();
    return !Input::Events().empty();
  };

  RequestReward();
  EXPECT_FALSE(doesAKeyArrive());
  // The control is a button on a canvas of order 150, and the ad still has to lie above it.
  EXPECT_FALSE(Pointer::CanReach(control));
  Tap("AdCloseBtn");
  EXPECT_TRUE(doesAKeyArrive());
  EXPECT_TRUE(Pointer::CanReach(control));
}

// The screens keep their controls clear of these heights.
TEST_F(HouseAdsTest, ViewsSurviveSceneLoadsAndKeepToTheBottom) {
  StartAds();
  Screen::Resize({640, 1136});
  Service::Ad()->ShowBannerBottom();
  // Asking twice may not make two banners: the single hide below has to leave none.
  Service::Ad()->ShowBannerBottom();
  Service::Ad()->ShowRectangleBanner();
  Scenes::Load("Empty");
  RunFrames();
  EXPECT_LE(Scenes::FindNode("BannerAd")->Get<Rect>()->ScreenArea().Max.y, 100);
  EXPECT_LE(Scenes::FindNode("RectangleAd")->Get<Rect>()->ScreenArea().Max.y, 330);

  Service::Ad()->HideBannerBottom();
  RunFrames();
  EXPECT_FALSE(Scenes::FindNode("BannerAd"));
}

TEST_F(HouseAdsTest, WithAdsOffNothingShowsWaitsOrIsMuted) {
  // Set before StartAds, which starts the game with these options.
  _options.Desktop.Game.Ads = AdsKind::None;
  StartAds();
  RunSeconds(10);
  Service::Ad()->ShowBannerBottom();
  Service::Ad()->ShowRectangleBanner();
  Service::Ad()->ShowFullScreenAd({}, [this] { _calls += "failed;"; });
  RequestReward();
  // Without ads, both full-screen requests fail at once, so that a game waiting for an answer goes
  // on. The reward request reports failure and not a missed reward.
  EXPECT_EQ(_calls, "failed;failed;");
  EXPECT_FALSE(Scenes::FindNode("AdMark"));
  EXPECT_EQ(LAM::I()->SeVolume(), 1);

  Platform::Current().Ads->ShowDebugger();
  EXPECT_EQ(TextOf("RewardedRow/State"), "No fill");
}

TEST_F(HouseAdsTest, TheDebuggerFollowsTheUnits) {
  StartAds();
  Platform::Current().Ads->ShowDebugger();
  // Opened twice, the debugger must still be gone after a single close.
  Platform::Current().Ads->ShowDebugger();
  EXPECT_EQ(TextOf("BannerRow/State"), "Ready");
  Service::Ad()->ShowBannerBottom();
  RunFrames();
  EXPECT_EQ(TextOf("BannerRow/State"), "Showing");
  Tap("AdDebuggerCloseBtn");
  EXPECT_FALSE(Scenes::FindNode("AdDebugger"));
}

}  // namespace
}  // namespace tumble
