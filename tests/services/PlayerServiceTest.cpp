/*
 * Checks the player's stored record: its first values, its coin balance and the conditions for
 * asking for a review. Changes go through the services, and Stored then reads the record back from
 * the database, which exposes a change that was never saved. StartServices must run first, and
 * running it again stands for a restart of the game.
 */
#include <climits>

#include "services/PlayerRecord.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

using PlayerServiceTest = ServicesTest;

// What a start after a crash would find.
const PlayerInfoDTO& Stored() {
  // Reloading overwrites the cached record, so a change that lived only in memory is lost here.
  // The reference returned is to the live record, not to a copy.
  EXPECT_TRUE(DBModel::I().Player.PlayerInfo.Record2Cache());
  return PlayerRecord();
}

TEST_F(PlayerServiceTest, GivesFirstRunValuesOnlyToAFreshRecord) {
  StartServices();
  const PlayerInfoDTO& fresh = Stored();
  EXPECT_EQ(fresh.PlayerName, "Player");
  EXPECT_EQ(fresh.MasterEnv, "prd");
  EXPECT_EQ(fresh.CurrentStageNum, 1);
  EXPECT_EQ(fresh.SeVolume, 1);
  EXPECT_TRUE(fresh.IsShareMyData && fresh.IsLaunchFirst && fresh.IsFirstReview);
  EXPECT_FALSE(fresh.EnableSound || fresh.EnableNoti || fresh.EnableReview);

  Service::Player()->InCreaseCurrentStageNum();
  Service::Player()->SetPlayerName("Yuki");
  Service::Player()->AddToPlayerItemParamCount(3);
  EXPECT_EQ(Stored().PlayerItemParamCount, 3);
  // The second start finds an existing record and must not put the first-run values back.
  StartServices();
  EXPECT_EQ(Service::Player()->CurrentStageNum(), 2);
  EXPECT_EQ(Service::Player()->PlayerName(), "Yuki");
  EXPECT_EQ(Service::Player()->PlayerLaserParamCount(), 3);
}

TEST_F(PlayerServiceTest, TheBalanceNeitherWrapsNorGoesBelowZero) {
  StartServices();
  PlayerService& player = *Service::Player();
  EXPECT_EQ(player.AddCoin(100), 100);
  // A negative amount adds nothing, and the refused payments after it leave the 100 coins alone.
  EXPECT_EQ(player.AddCoin(-5), 0);
  EXPECT_FALSE(player.PayCoin(101));
  EXPECT_FALSE(player.PayCoin(-1));
  EXPECT_EQ(Stored().Coin, 100);

  EXPECT_TRUE(player.PayCoin(100));
  EXPECT_TRUE(player.PayCoin(0));
  EXPECT_EQ(Stored().Coin, 0);

  player.AddCoin(INT_MAX - 1);
  // The plain sum would overflow an int, so the call has to stop at INT_MAX.
  EXPECT_EQ(player.AddCoin(INT_MAX), INT_MAX);
}

TEST_F(PlayerServiceTest, AReviewIsDueOnceAndThenAfterAnUpdate) {
  StartServices();
  const struct {
    float Allowed, AllowedAfterUpdate;
    bool IsEnabled, IsFirst;
    int Clears;
    bool IsDue;
  } cases[] = {{1, 0, true, true, 2, false},   {1, 0, true, true, 3, true},   {0, 1, true, true, 9, false},
               {1, 1, false, false, 9, false}, {1, 1, true, false, 4, false}, {1, 1, true, false, 5, true},
               {1, 0, true, false, 9, false}};
  // A first review needs can_review_Android and 3 clears, a later one the after-update parameter
  // and 5. Neither is due while reviews are disabled, however many clears there are.
  for (const auto& row : cases) {
    SetParameters({{"can_review_Android", row.Allowed},
                   {"after_update_can_review_Android", row.AllowedAfterUpdate},
                   {"clear_count_for_review", 3},
                   {"stage_clear_count_for_update_review", 5}});
    Service::Review()->SetEnabledReview(row.IsEnabled);
    Service::Review()->SetEnabledFirstReview(row.IsFirst);
    // Set one short, so that the increase below lands exactly on the row's count.
    PlayerRecord().ClearCountForReview = row.Clears - 1;
    Service::Review()->IncreaseClearCountForReview();
    EXPECT_EQ(Service::Review()->ShouldShowReview(), row.IsDue) << "case " << &row - cases;
  }
}

}  // namespace
}  // namespace tumble
