/*
 * Serves two configuration files from a local server and checks which environment the player ends
 * up in, what the analytics dimensions report, and how long the boot waits for the answers. Each
 * start fetches both configurations before the environment is set, since that choice rests on
 * them.
 */
#include "platform/desktop/ContentServer.h"
#include "services/PlayerRecord.h"
#include "support/LoggedEvents.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

class RemoteConfigTest : public ServicesTest {
 protected:
  // Gives the game seconds that the boot would wait.
  double StartAndAwaitConfigs(const std::string& contentUrl) {
    _options.Desktop.Game.ContentUrl = contentUrl;
    StartFirstWave();
    Service::Firebase()->InitFirebaseSDK();
    Service::Analytics()->InitAnalyticsSDK();
    // The two waits run one after the other, so the sum is the whole delay.
    const double pause = RunToEnd(Service::Analytics()->RemoteConfigsReady());
    return pause + RunToEnd(Service::Firebase()->RemoteConfigsReady());
  }

  TempDirectory _site;
  // Declared after the directory because its initializer uses that path.
  ContentServer _server{_site.Path()};
};

TEST_F(RemoteConfigTest, TheTwoConfigurationsChooseTheEnvironment) {
  const struct {
    const char *Remote, *Analytics;
    std::string Env, Dimension01, Dimension02;
  } cases[] = {
      {"{}", "{}", "prd", "prd", "prd"},
      {R"({"masterEnv": "testB"})", R"({"masterEnv": "testC"})", "testB", "testB", ""},
      {R"({"masterEnv": "prd"})", R"({"masterEnv": "testC", "ab_variant_id": "CTRL"})", "testC", "prd",
       "testC"},
      {R"({"masterEnv": "prdCtrl"})", R"({"ab_variant_id": "a_ctrl_1"})", "prd", "prdCtrl", "prdCtrl"},
      {R"({"masterEnv": "prdCtrl"})", "not JSON", "prd", "prdCtrl", "prd"},
      {R"(["stg"])", R"({"masterEnv": {"nested": 1}})", "prd", "prd", "prd"},
      {R"({"masterEnv": 0})", "{}", "prd", "0", ""},
      {"{}", R"({"masterEnv": "0"})", "prd", "prd", "0"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.Remote) + " " + row.Analytics);
    _site.Write("remote-config.json", row.Remote);
    _site.Write("analytics-config.json", row.Analytics);
    StartAndAwaitConfigs(_server.Url());
    // Must be read before SetMasterEnv replaces it. The version 7 is a marker that survives only
    // if the environment stays the same.
    const bool isChange = PlayerRecord().MasterEnv != row.Env;
    PlayerRecord().GameVersion = 7;

    EXPECT_EQ(Service::Player()->SetMasterEnv(), row.Env);
    ASSERT_TRUE(DBModel::I().Player.PlayerInfo.Record2Cache());
    EXPECT_EQ(PlayerRecord().MasterEnv, row.Env);
    EXPECT_EQ(PlayerRecord().GameVersion, isChange ? 0 : 7);

    Service::Analytics()->SendEvent("Probe");
    EXPECT_EQ(LoggedEvents(_dataDirectory.Path(), "dimension_01").back(), row.Dimension01);
    EXPECT_EQ(LoggedEvents(_dataDirectory.Path(), "dimension_02").back(), row.Dimension02);
  }
}

TEST_F(RemoteConfigTest, OnlyAFailedFetchMakesTheBootWaitBeyondItsPause) {
  EXPECT_NEAR(StartAndAwaitConfigs(_server.Url()), 2, 2 * FrameTime) << "the host has no configuration";

  // The temporary server is gone at the end of this statement, so nothing answers at its address.
  // The wait then grows from 2 to 12 seconds, and the environment falls back to prd.
  const std::string deadUrl = ContentServer(_site.Path()).Url();
  EXPECT_NEAR(StartAndAwaitConfigs(deadUrl), 12, 3 * FrameTime);
  EXPECT_EQ(Service::Player()->SetMasterEnv(), "prd");
}

}  // namespace
}  // namespace tumble
