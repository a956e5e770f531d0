/*
 * Taps the home panel's buttons and checks the badge, the way into a race with or without an ad,
 * and the name field. Tune and the player record take effect through GoHome, which has to follow
 * them. NewEvents hands over the events logged since it was last called, so a bare call discards
 * what came before.
 */
#include "engine/core/Input.h"
#include "race/flow/InGameManager.h"
#include "screens/popups/ConfigPopup.h"
#include "support/ScreensTest.h"

namespace tumble {
namespace {

using HomePanelTest = ScreensTest;

bool IsRacing() { return InGameManager::I()->IsPlaying(); }

TEST_F(HomePanelTest, ShowsTheBadgeOnlyForAnAffordableOffer) {
  const struct {
    int Coins;
    int Owned;
    bool HasBadge;
  } cases[] = {{Price - 1, 1, false}, {Price, 1, true}, {Price, NormalSkinCount, false}};
  // Nothing in the loop takes skins away, so the case that owns them all has to come last.
  for (const auto& each : cases) {
    PlayerRecord().Coin = each.Coins;
    for (int id = 1; id <= each.Owned; ++id) Service::Skin()->CreatePlayerSkin(id);
    GoHome();
    EXPECT_EQ(Shows("SkinBtn/Badge"), each.HasBadge) << each.Coins << " coins, " << each.Owned << " skins";
  }
}

TEST_F(HomePanelTest, AsksForTheStartAdFromTheSecondRaceOnAndStartsWhateverBecomesOfIt) {
  Tap("StartBtn");
  EXPECT_TRUE(IsRacing());
  EXPECT_FALSE(Shows("HomePanel"));
  EXPECT_EQ(NewEvents(), Texts{"Start:0001"});

  // A closed ad and one that fails to display must both lead into the race, or a broken ad would
  // leave the player stuck at home.
  for (const auto end : {&FakeAdMediation::Close, &FakeAdMediation::FailToDisplay}) {
    GoHome();
    Tap("StartBtn");
    EXPECT_FALSE(IsRacing());
    EXPECT_EQ(NewEvents(), (Texts{"InGameInter:0001", "Inter:StartGame", "Ads:Interstitial"}));
    (_ads->*end)();
    EXPECT_TRUE(IsRacing());
    RunSeconds(2);
  }

  // The second level has no start ad.
  Service::Player()->InCreaseCurrentStageNum();
  GoHome();
  EXPECT_EQ(TextAt("HomePanel/Level"), "Level 2");
  Tap("StartBtn");
  EXPECT_TRUE(IsRacing());
}

TEST_F(HomePanelTest, BoostsOnlyForAWatchedAd) {
  Tune({{"boost_start_snow_count", 30.9f}});
  _ads->RunOutOfAds();
  GoHome();
  // The parameter 30.9 is cut to a whole 30 for the label.
  EXPECT_EQ(TextAt("BoostBtn/Label"), "+30 size");
  Tap("BoostBtn");
  EXPECT_TRUE(Shows("BoostBtn/Spinner"));
  EXPECT_FALSE(_ads->Showing);

  _ads->HasFill = true;
  // The fake now has an ad to give but does not fetch it by itself, so the load is asked for here.
  _ads->Load(AdFormat::Rewarded, _ads->UnitIds[AdFormat::Rewarded]);
  RunFrames();
  EXPECT_TRUE(Shows("BoostBtn/Icon"));
  EXPECT_FALSE(Shows("BoostBtn/Spinner"));
  Tap("BoostBtn");
  // Closed without the reward being given, so no race starts.
  _ads->Close();
  RunSeconds(1);
  EXPECT_FALSE(IsRacing());

  NewEvents();
  TapAndWatch("BoostBtn");
  EXPECT_TRUE(IsRacing());
  EXPECT_TRUE(Service::Stage()->IsFirstStageAfterLaunch);
  EXPECT_EQ(NewEvents(), (Texts{"Ads:Reward", "Reward:BoostStart", "Start:0001"}));
}

TEST_F(HomePanelTest, KeepsAnEditedNameAsTypedAcrossARestart) {
  // Empties the name first, so that what is typed is the whole name. Its leading space and its
  // character beyond ASCII must both survive the restart.
  Service::Player()->SetPlayerName("");
  GoHome();
  Tap("NameField");
  Input::Post(TypedText{" Yuki 雪"});
  // Pressing elsewhere ends the edit.
  Tap("HomePanel/SettingBtn");
  EXPECT_TRUE(Scenes::Find<ConfigPopup>());

  ASSERT_TRUE(Boot());
  EXPECT_EQ(TextAt("NameField/Value"), " Yuki 雪");
}

}  // namespace

}  // namespace tumble
