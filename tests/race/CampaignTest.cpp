/*
 * Plays whole races from boot to result through Playthrough and checks the reported level, outcome
 * and duration for several playing styles, frame rates and seeds. Options such as the seed are set
 * before Start, which has to come before the Playthrough that is built on the game. Boot then
 * leads up to the first race, and each PlayRace call returns the report of one race.
 */
#include "autoplay/Playthrough.h"
#include "framework/Service.h"
#include "support/GameTest.h"

namespace tumble {
namespace {

using CampaignTest = GameTest;

TEST_F(CampaignTest, ANewcomerAgreesToTheTermsAndWinsTheFirstLevelsDespiteALateStart) {
  _zone.Set("Europe/Berlin");
  Start();
  Playthrough play(*_game, {.LateSeconds = 5});
  play.Boot();
  for (int level = 1; level <= 3; ++level) {
    const RaceReport report = play.PlayRace();
    EXPECT_EQ(report.Level, level);
    EXPECT_EQ(report.Result, "win");
  }
}

TEST_F(CampaignTest, HoldingTheStickForwardWinsTheFirstLevelAndWaitingLosesItWithinAMinute) {
  const struct Case {
    Style style;
    float late;
    int framesPerSecond;
    const char* result;
    double decidedWithin;
  } cases[] = {{Style::Forward, 0, 30, "win", 45}, {Style::Forward, 5, 30, "win", 45},
               {Style::Forward, 5, 10, "win", 45}, {Style::Forward, 5, 60, "win", 45},
               {Style::Idle, 0, 30, "lose", 60},   {Style::Idle, 0, 10, "lose", 60}};
  // Counts up so that the six cases run with seeds 1 to 6: they differ from one another, yet a
  // failing case can be repeated.
  uint64_t seed = 0;
  for (const Case& race : cases) {
    SCOPED_TRACE(testing::Message() << "hands off " << race.late << " s, " << race.framesPerSecond << " fps");
    _options.Seed = ++seed;
    Start();
    Playthrough play(*_game, {.PlayStyle = race.style,
                              .Level = 1,
                              .FramesPerSecond = race.framesPerSecond,
                              .LateSeconds = race.late});
    play.Boot();
    const RaceReport report = play.PlayRace();
    EXPECT_EQ(report.Level, 1);
    EXPECT_EQ(report.Result, race.result);
    EXPECT_LT(report.Seconds, race.decidedWithin);
  }
}

TEST_F(CampaignTest, ARivalFinishesEveryPlannedLevelEvenAtTenFramesASecond) {
  Start();
  Playthrough play(*_game, {.PlayStyle = Style::Idle, .FramesPerSecond = 10});
  play.Boot();
  // Walks the planned orders in step with the races. The assertion on the result ends the test at
  // the first level that is not lost, since later reports would no longer say anything about the
  // rival.
  for (const auto& order : Service::Stage()->StageOrders()) {
    const RaceReport report = play.PlayRace();
    EXPECT_EQ(report.Stage, order->StageId);
    ASSERT_EQ(report.Result, "lose") << "level " << order->Id;

    // A lost level is not left by itself, so the test moves on by hand. The number is raised and
    // the current stage dropped before the scene loads, so that the new race is set up for the
    // next order.
    Service::Player()->InCreaseCurrentStageNum();
    Service::Stage()->ResetNowStage();
    Scenes::Load(GlobalSceneName::InGame);
    RunFrames();
  }
}

TEST_F(CampaignTest, RandomTapsAndSteeringGetNothingStuck) {
  Start();
  Playthrough play(*_game, {.PlayStyle = Style::Random, .Level = 31});
  play.Boot();
  // Winning and losing are both fine here; only a race that comes to no decision fails.
  for (int race = 0; race < 5; ++race) ASSERT_NE(play.PlayRace().Result, "stuck");
}

TEST_F(CampaignTest, ARaceRepeatsExactlyWithItsSeed) {
  const auto playWith = [this](uint64_t seed) {
    _options.Seed = seed;
    Start();
    Playthrough play(*_game, {.PlayStyle = Style::Idle, .Level = 20});
    play.Boot();
    return play.PlayRace().Seconds;
  };
  // The times are compared exactly, so the smallest drift between two runs with seed 7 fails. Seed
  // 8 must give another time, which shows that the seed really reaches the race.
  const auto first = playWith(7);
  EXPECT_EQ(playWith(7), first);
  EXPECT_NE(playWith(8), first);
}

}  // namespace
}  // namespace tumble
