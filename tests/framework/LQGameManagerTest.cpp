/*
 * Follows the game's root through its start-up, reboot and moves to the background. InitSetting()
 * makes the first services, and LoadMasterDataAsync() may follow only then; it makes the rest and
 * sets IsInitialized. The tests step through that order, break it on purpose, and compare the
 * cached player data with what the database holds.
 */
#include "data/sqlite/SQLiteConnection.h"
#include "data/sqlite/SQLiteHelper.h"
#include "data/sqlite/SaveFileUtility.h"
#include "engine/core/GameTime.h"
#include "services/PlayerRecord.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

// Stands in for the platform's notifications and keeps what it is given, so that tests can read it
// back.
struct NotificationRecord : Notifications {
  void RegisterChannel(const NotificationChannel& channel) override { Channel = channel; }
  void Schedule(const Notification& notification) override { Scheduled.push_back(notification); }
  void CancelScheduled() override { Scheduled.clear(); }
  void CancelDisplayed() override { IsAnyDisplayed = false; }

  NotificationChannel Channel;
  std::vector<Notification> Scheduled;
  bool IsAnyDisplayed = false;
};

class LQGameManagerTest : public ServicesTest {
 protected:
  void SwapServices(Platform& platform) override {
    auto notifications = std::make_unique<NotificationRecord>();
    // The platform takes ownership in the next line, so the plain pointer is taken first and is
    // valid only while the platform keeps the record.
    _notifications = notifications.get();
    platform.Notifications = std::move(notifications);
  }

  double LoadMasters() {
    Service::Firebase()->InitFirebaseSDK();
    Service::Analytics()->InitAnalyticsSDK();
    // Returns the seconds that the load took; 0 means that it ended at once without doing its
    // work.
    return RunToEnd(LM::I()->LoadMasterDataAsync([] { ADD_FAILURE() << "the master load failed"; }));
  }

  NotificationRecord* _notifications = nullptr;
};

TEST_F(LQGameManagerTest, MakesTheServicesInTwoWaves) {
  LQGameManager& root = StartRoot();
  EXPECT_EQ(RunToEnd(root.LoadMasterDataAsync({})), 0) << "too early";
  EXPECT_FALSE(Service::Player());

  RunToEnd(root.InitSetting());
  EXPECT_TRUE(Service::Version() && Service::Analytics() && Service::GDPR() && Service::Player() &&
              Service::Firebase());
  EXPECT_FALSE(Service::Param() || Service::Ad() || Service::Stage() || root.IsInitialized);
  root.SetTimeScale(0.5f);
  // The scale asked for before the masters are loaded is kept back, and is applied once they are,
  // as checked below.
  EXPECT_EQ(GameTime::Scale(), 1);

  EXPECT_NEAR(LoadMasters(), 2, 5 * FrameTime) << "the fixed pause and a few frames";
  EXPECT_TRUE(root.IsInitialized);
  EXPECT_GT(Service::Param()->GetParam("move_speed"), 0);
  EXPECT_EQ(GameTime::Scale(), 0.5f);
  EXPECT_EQ(LoadMasters(), 0) << "too late";
}

TEST_F(LQGameManagerTest, OnlyARebootStartsANewSession) {
  LQGameManager& root = StartFirstWave();
  LoadMasters();
  Service::Player()->AddCoin(5);
  Service::Stage()->IsFirstStageAfterLaunch = false;
  // Caching the data again is not a new session, so the flag must stay as it was set.
  root.CasheData();
  EXPECT_FALSE(Service::Stage()->IsFirstStageAfterLaunch);

  root.Reboot();
  RunToEnd(root.InitSetting());
  LoadMasters();
  EXPECT_TRUE(Service::Stage()->IsFirstStageAfterLaunch);
  EXPECT_EQ(Service::Player()->Coin(), 5);
}

TEST_F(LQGameManagerTest, AnUnreadableSaveStopsTheStartUp) {
  // Written before the root starts, so that the set-up finds it in place of a proper save.
  _dataDirectory.Write("tmp.png", std::string(8192, 'x'));
  LQGameManager& root = StartRoot();
  int failures = 0;
  // Started without waiting for its end: after the failure the routine stays active, so RunToEnd()
  // would not fit here.
  const Subscription setUp = root.StartRoutine(root.InitSetting([&] { ++failures; }));
  RunSeconds(1);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(setUp.IsActive());
  EXPECT_FALSE(Service::Player());
}

TEST_F(LQGameManagerTest, TheBackgroundSavesAndSchedulesOnceInitialised) {
  LQGameManager& root = StartFirstWave();
  const auto isSavedByBackground = [this] {
    // Changed in the cache alone. Reading the record back from the database then gives 77 only if
    // going to the background saved it.
    PlayerRecord().Coin = 77;
    // Comes to the front first, so that the next line is a real change even on a repeated call.
    _game->SetInBackground(false);
    _game->SetInBackground(true);
    DBModel::I().Player.PlayerInfo.Record2Cache();
    return PlayerRecord().Coin == 77;
  };
  EXPECT_FALSE(isSavedByBackground());

  LoadMasters();
  ASSERT_TRUE(root.IsInitialized);
  SetTable(Masters().Push, R"("id", "time", "title")", R"([1, 3600, "Soon"], [2, 86400, "Later"])");
  EXPECT_TRUE(isSavedByBackground());
  EXPECT_TRUE(_notifications->Scheduled.empty()) << "notifications are off";

  Service::Push()->SetSubscribe(true);
  isSavedByBackground();
  // A second trip must replace the schedule, not add to it: two entries, not four.
  isSavedByBackground();
  ASSERT_EQ(_notifications->Scheduled.size(), 2u);
  const Notification& later = _notifications->Scheduled[1];
  EXPECT_EQ(later.Title, "Later");
  EXPECT_EQ(later.ChannelId, _notifications->Channel.Id);
  // The table gives 86400 seconds, which is 24 hours.
  EXPECT_EQ(later.FireTime, Platform::Current().Clock->Now() + std::chrono::hours(24));

  _notifications->IsAnyDisplayed = true;
  _game->SetInBackground(false);
  EXPECT_TRUE(_notifications->Scheduled.empty());
  EXPECT_FALSE(_notifications->IsAnyDisplayed);
}

TEST_F(LQGameManagerTest, TheBackgroundMakesASaveThatFailedEvenBeforeTheBootEnds) {
  StartFirstWave();
  const int coins = Service::Player()->Coin();
  // Asks the database directly, so coins that exist only in memory do not show.
  const auto stored = [] {
    return SQLiteHelper::I().ExecuteQuery("SELECT coin FROM player_info;")[0]["coin"];
  };
  {
    // Another connection's read transaction keeps every write out, as another program's would.
    SQLiteConnection reader;
    ASSERT_EQ(reader.Open(SQLiteHelper::Define::DatabasePath(), SaveFileUtility::GetDBKey(), {}), 0);
    // In SQLite a plain BEGIN takes no lock yet; the first read does, hence the query.
    ASSERT_TRUE(reader.Execute("BEGIN;") && reader.Execute("SELECT count(*) FROM player_info;"));
    Service::Player()->AddCoin(3);
    EXPECT_EQ(stored(), DataValue(int64_t{coins}));
  }
  // The reader went out of scope above and gave up its lock, so the save can now succeed.
  _game->SetInBackground(true);
  // The masters were never loaded, so this save does not depend on a finished boot.
  EXPECT_FALSE(LM::I()->IsInitialized);
  EXPECT_EQ(stored(), DataValue(int64_t{coins + 3}));
  EXPECT_FALSE(PlayerSaves::I().HasUnsaved());
}

}  // namespace
}  // namespace tumble
