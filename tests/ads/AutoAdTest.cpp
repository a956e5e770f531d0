/*
 * Runs the home screen and races in simulated time and checks when an interstitial comes up
 * without the player asking for one. Parameters set the intervals, the finger and steering supply
 * the input, and the game's time scale shows whether the race stands still. Most tests check just
 * before and just after a due moment, so the margins in seconds matter.
 */
#include <gmock/gmock.h>

#include "ads/AdTimer.h"
#include "ads/AdsFlag.h"
#include "ads/RaceInterstitial.h"
#include "engine/core/GameTime.h"
#include "support/LoggedEvents.h"
#include "support/Pointer.h"
#include "support/RaceTest.h"

namespace tumble {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Zeroes the start time and the interval and sets the rate to 1 before each test, so that a test's
// own parameter decides when an ad is due.
class AutoAdTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    SetParameter("fullscreen_ad_show_game_start_time", 0);
    SetParameter("fullscreen_ad_interval", 0);
    SetParameter("fullscreen_ad_rate", 1);
    SetStage({});
  }

  bool IsAdUp() const { return _ads->Showing == AdFormat::Interstitial; }
  static bool IsCountingDown() { return Scenes::Find<AdTimer>() != nullptr; }
  std::vector<std::string> Events() const { return LoggedEvents(_dataDirectory.Path()); }
};

TEST_F(AutoAdTest, AnUntouchedHomeScreenAsksForAnAd) {
  SetParameter("home_leave_ad_interval", 3);
  Reload();
  // Five seconds of touch outlast the interval of 3, yet no ad comes. The count starts afresh at
  // the lift: nothing at 2.8 seconds, an ad by 3.1.
  _finger.Hold({1, 500});
  RunSeconds(5);
  _finger.Lift();
  RunSeconds(2.8f);
  EXPECT_FALSE(IsAdUp());
  RunSeconds(0.3f);
  EXPECT_TRUE(IsAdUp());
  EXPECT_THAT(Events(), Contains("Inter:HomeLeave"));
}

TEST_F(AutoAdTest, StartingTheRaceCancelsTheHomeCountdown) {
  SetParameter("home_auto_ad_interval", 6);
  Reload();
  RunSeconds(2);
  EXPECT_TRUE(IsCountingDown());

  Pointer::Click("StartBtn");
  // With the 2 seconds before the click this makes 8, past the interval of 6.
  RunSeconds(6);
  EXPECT_FALSE(IsCountingDown());
  EXPECT_FALSE(IsAdUp());
}

TEST_F(AutoAdTest, ThePeriodicAdComesAfterItsCountdownAndStopsTheRace) {
  // An interval shorter than the countdown is due all the time, and must still count down only once.
  for (const float interval : {7.0f, 1.0f}) {
    SetParameter("ingame_auto_ad_interval", interval);
    StartRace({});
    // The countdown takes five seconds, so interval 7 is checked at 6.8 and 7.2 seconds, and
    // interval 1 at 4.8 and 5.2.
    RunSeconds(std::max(interval, 5.0f) - 0.2f);
    EXPECT_TRUE(IsCountingDown());
    EXPECT_FALSE(IsAdUp());
    RunSeconds(0.4f);
    ASSERT_TRUE(IsAdUp());
    EXPECT_EQ(GameTime::Scale(), 0);

    _ads->Close();
    // Four seconds are less than a countdown, so even interval 1 cannot bring the next ad yet.
    RunSeconds(4);
    EXPECT_EQ(GameTime::Scale(), 1);
    EXPECT_FALSE(IsAdUp());
  }
  EXPECT_THAT(Events(), IsSupersetOf({"InGameInter:0001", "Inter:InGameTimer"}));
}

TEST_F(AutoAdTest, ARefusedAdLeavesTheRaceAsItWas) {
  SetParameter("ingame_leave_ad_interval", 1);
  StartRace({});
  ASSERT_TRUE(RunUntil([&] { return IsAdUp(); }));
  // An ad is already up, so this request is refused, and it must not set the stopped race going
  // again under the first ad.
  ShowRaceInterstitial(InterType::InGameFlag);
  EXPECT_EQ(GameTime::Scale(), 0);

  _ads->Close();
  _ads->RunOutOfAds();
  RunSeconds(2);
  EXPECT_EQ(GameTime::Scale(), 1);
}

TEST_F(AutoAdTest, OnlyThePlayersFlagBringsAnAd) {
  StartRace({.Racers = "2,0", .Rows = {{.HasFlag = true}, {}}});
  const auto flagOf = [](CharacterPresenter& racer) {
    return racer.Model().MyGimmickList[0]->GetNode().GetInChildren<AdsFlag>();
  };
  // The other racer has passed the first row by now and used up its own flag without an ad, while
  // the player's flag still stands.
  ASSERT_TRUE(RunUntil([] { return InLane(0).Model().FieldLevel == 1; }));
  EXPECT_FALSE(flagOf(InLane(0))->IsActiveAndEnabled());
  EXPECT_TRUE(flagOf(Player())->IsActiveAndEnabled());
  EXPECT_FALSE(IsAdUp());

  PutAtEntry(Player(), 20);
  ASSERT_TRUE(SteerUntil(Forward, [&] { return IsAdUp(); }));
  EXPECT_FALSE(flagOf(Player())->IsActiveAndEnabled());
  EXPECT_EQ(GameTime::Scale(), 0);
  EXPECT_THAT(Events(), Contains("Inter:InGameFlag"));
}

}  // namespace
}  // namespace tumble
