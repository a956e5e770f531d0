/*
 * Finishes races as Clear or GameOver and checks what the result panels pay, which ads they ask
 * for and when the scene reloads. Finish opens the panel, a tap or the fake ad's answer moves it
 * on, and Coins and NewEvents show the outcome. The loops set the balance back to zero, so the sum
 * read is that of one case alone.
 */
#include <limits>

#include "engine/ui/Image.h"
#include "screens/results/ClearPanel.h"
#include "support/ScreensTest.h"

namespace tumble {
namespace {

constexpr int LargestBalance = std::numeric_limits<int>::max();

class ResultPanelsTest : public ScreensTest {
 protected:
  static float ArrowAngle() {
    // Brings the angle into the range from -180 to 180, so that an arrow leaning right reads as
    // -30 and not as 330.
    return std::remainder(ToEuler(NodeAt("ClearPanel/Arrow").LocalRotation()).z, 360.0f);
  }

  // Taps the reward button so that the arrow stops near that angle, counted to the left from straight up.
  void StopArrowAt(float degrees) {
    // The arrow keeps swinging, so this waits for a frame in which it is within 4 degrees of the
    // target and taps at once.
    ASSERT_TRUE(RunUntil([=] { return std::abs(ArrowAngle() - degrees) < 4; }));
    Tap("ClearPanel/RewardBtn");
  }

  // Which segments are lit, from the left.
  static std::string LitSegments() {
    std::string lit;
    for (const auto& cell : NodeAt("ClearPanel/Cells").Children())
      lit.insert(0, cell->Find("On")->IsActive() ? "X" : "-");
    return lit;
  }
};

TEST_F(ResultPanelsTest, NextPaysTheBonusRatedCoinsOnceHoweverOftenItIsTapped) {
  const struct {
    int Coins;
    float Rate;
    int Paid;
  } cases[] = {{150, 1.5f, 225}, {100, 2.1f, 209}, {LargestBalance, 3, LargestBalance}};
  // Payment is cut to whole coins and held at the largest int: 150 * 1.5 is 225, 100 * 2.1f falls
  // just under 210 and gives 209, and three times the largest balance stays at the largest.
  for (const auto& each : cases) {
    PlayerRecord().Coin = 0;
    SetLevelCoins(each.Coins);
    GoHome();
    Service::Stage()->BonusRate = each.Rate;
    Finish("Clear");
    EXPECT_EQ(TextAt("ClearPanel/NextBtn/Label"), "$" + std::to_string(each.Paid) + " is enough");
    EXPECT_EQ(_ads->VisibleViews, std::set{AdFormat::Rectangle});

    // Two taps in a row, of which the second must not pay again.
    Pointer::Click("ClearPanel/NextBtn");
    Tap("ClearPanel/NextBtn");
    EXPECT_TRUE(Reloads());
    EXPECT_EQ(Coins(), each.Paid);
    EXPECT_EQ(_ads->VisibleViews, std::set{AdFormat::Banner});
  }
}

TEST_F(ResultPanelsTest, RoulettePaysTheRowUnderTheArrowAndLeavesByItselfWithoutAnAd) {
  Tune({{"show_after_win_ad", 1}});
  const struct {
    float Angle;
    const char* Lit;
    int Paid;
  } cases[] = {{72, "X----", 200}, {0, "--X--", 500}, {-30, "---X-", 300}};
  // The level is worth 100 coins, so the rows stand for factors of 2, 5 and 3, from the far left
  // to right of the middle.
  for (const auto& each : cases) {
    PlayerRecord().Coin = 0;
    Finish("Clear");
    NewEvents();
    StopArrowAt(each.Angle);
    EXPECT_EQ(LitSegments(), each.Lit);
    EXPECT_EQ(TextAt("RewardBtn/Amount"), "+" + std::to_string(each.Paid));
    // Stopping the arrow only promises the sum; it is paid after the ad is watched.
    EXPECT_EQ(Coins(), 0);

    _ads->RewardAndClose();
    EXPECT_EQ(TextAt("RewardBtn/Amount"), std::to_string(each.Paid));
    EXPECT_EQ(TextAt("ClearPanel/NextBtn/Label"), "Tap to Next Stage");
    Tap("ClearPanel/RewardBtn");
    // The panel stays for more than 1.7 seconds after the reward and then leaves without a tap on
    // Next. The repeated tap above brings neither a second payment nor another ad.
    EXPECT_FALSE(Reloads(1.7f));
    EXPECT_TRUE(Reloads());
    EXPECT_EQ(Coins(), each.Paid);
    EXPECT_EQ(NewEvents(), (Texts{"Reward:ClearRoulette", "Ads:Reward"}));
  }
}

TEST_F(ResultPanelsTest, AnAdClosedEarlyKeepsTheMultiplierAndNextAfterTheRewardPaysNoMore) {
  Tune({{"show_after_win_ad", 1}});
  Finish("Clear");
  StopArrowAt(0);
  // Gives no reward, but the arrow stays where it stopped, so the next watched ad still pays 5 *
  // 100.
  _ads->Close();
  RunSeconds(0.5f);
  EXPECT_EQ(Coins(), 0);

  TapAndWatch("ClearPanel/RewardBtn");
  NewEvents();
  Tap("ClearPanel/NextBtn");
  EXPECT_TRUE(Reloads(0.2f));
  EXPECT_EQ(Coins(), 500);
  // Leaving through Next does ask for the interstitial, unlike the panel that leaves by itself.
  EXPECT_EQ(NewEvents(), (Texts{"Inter:Clear", "Ads:Interstitial"}));
}

TEST_F(ResultPanelsTest, ARewardThatComesAfterNextIsNotPaidOnTop) {
  // The gift offer keeps the scene, and with it the panel, alive.
  Tune({{"show_normal_skin_popup_by_gift_param", 1}});
  Finish("Clear");
  Tap("ClearPanel/RewardBtn");
  _ads->Close();
  Tap("ClearPanel/NextBtn");
  // Next has already paid the plain 100, so this late reward must add nothing.
  _ads->Reward();
  EXPECT_EQ(Coins(), 100);
}

TEST_F(ResultPanelsTest, GameOverHasThreeWaysOutAndTakesOnlyTheFirst) {
  Tune({{"show_after_lose_ad", 1}});
  const struct {
    const char* Button;
    int Paid;
    int Level;
    Texts Events;
  } cases[] = {
      {"GameOverPanel/NextBtn", 100, 1, {"Lose:0001", "Inter:Lose", "Ads:Interstitial"}},
      {"AddCoinBtn", 200, 1, {"Lose:0001", "Reward:LoseCoin", "Ads:Reward"}},
      {"SkipLevelBtn", 100, 2, {"Lose:0001", "Reward:SkipLevel", "Ads:Reward", "Clear:0001"}},
  };
  // Skipping raises the level for good, so that case has to come last; the other two expect level
  // 1.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Button);
    PlayerRecord().Coin = 0;
    Finish("GameOver");
    EXPECT_EQ(TextAt("AddCoinBtn/Multiplier"), "= x2");
    EXPECT_EQ(TextAt("AddCoinBtn/Amount"), "200");

    Pointer::Click(each.Button);
    RunFrames();
    // Next brings up an interstitial, which is just closed, while the other two buttons need the
    // reward given.
    _ads->Showing == AdFormat::Rewarded ? _ads->RewardAndClose() : _ads->Close();
    // Two more ways out, pressed after the first was taken: neither may change coins, level or
    // events.
    Pointer::Click("GameOverPanel/NextBtn");
    Pointer::Click("SkipLevelBtn");
    EXPECT_TRUE(Reloads());
    EXPECT_EQ(Coins(), each.Paid);
    EXPECT_EQ(Service::Player()->CurrentStageNum(), each.Level);
    EXPECT_EQ(Service::Stage()->NowStageDTO->Id, each.Level);
    EXPECT_EQ(NewEvents(), each.Events);
    RunSeconds(2);
  }
}

TEST_F(ResultPanelsTest, GameOverPaysNothingForAnUnwatchedAdAndNeverWraps) {
  SetLevelCoins(LargestBalance);
  GoHome();
  Finish("GameOver");
  Tap("SkipLevelBtn");
  _ads->Close();
  EXPECT_FALSE(Reloads());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Service::Player()->CurrentStageNum(), 1);

  TapAndWatch("AddCoinBtn");
  // Twice the largest balance would overflow an int, so the sum has to stop at the largest.
  EXPECT_EQ(Coins(), LargestBalance);
}

TEST_F(ResultPanelsTest, ParametersAskForAnInterstitialAsAPanelOpens) {
  Tune({{"show_before_win_ad", 1}, {"show_before_lose_ad", 1}});
  Finish("GameOver");
  // Nothing was tapped, so the panel asked for this ad as it opened.
  EXPECT_EQ(NewEvents(), (Texts{"Lose:0001", "Inter:Lose", "Ads:Interstitial"}));
  _ads->Close();
  RunSeconds(2);
  GoHome();
  Finish("Clear");
  EXPECT_EQ(NewEvents(), (Texts{"Clear:0001", "Inter:Clear", "Ads:Interstitial"}));
}

}  // namespace

}  // namespace tumble
