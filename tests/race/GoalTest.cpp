/*
 * Covers the end of a race: booking the result, the logged events, the bonus cubes, ties, and the
 * way on to the next race. Most tests drive the player to a decision and then read the player and
 * stage services, which outlive the race scene. The result is booked with a delay, so the tests
 * run the clock on before they look. Parameters for the cubes are set before the race starts.
 */
#include <gmock/gmock.h>

#include "engine/core/MessageBroker.h"
#include "engine/motion/CameraDirector.h"
#include "engine/render/WorldText.h"
#include "framework/Service.h"
#include "race/gimmicks/RoadGimmick.h"
#include "race/goal/NormalGoalSnowBall.h"
#include "race/goal/RateCube.h"
#include "support/LoggedEvents.h"
#include "support/Pointer.h"
#include "support/RaceTest.h"

namespace tumble {
namespace {

class GoalTest : public RaceTest {
 protected:
  void LeaveResultScreen(std::string_view panel) {
    // The reference is taken before the click and turns false once this race's manager is
    // destroyed, which is how the test knows that the next scene has replaced it. The three
    // seconds give the panel time to appear.
    const Ref<InGameManager> run = InGameManager::I();
    RunSeconds(3);
    Pointer::Click(std::string(panel) + "/NextBtn");
    ASSERT_TRUE(RunUntil([&] { return !run; }));
  }
};

TEST_F(GoalTest, AWinIsBookedASecondLaterAndOnlyOnce) {
  StartRace({});
  PutAtEntry(Player(), 20);
  ASSERT_TRUE(SteerUntil(Forward, [] { return RunState() == InGameState::Win; }));
  // Together the two waits place the booking between 0.9 and 1.1 seconds after the win.
  RunSeconds(0.9f);
  EXPECT_EQ(Service::Player()->CurrentStageNum(), 1);
  RunSeconds(0.2f);
  EXPECT_EQ(Service::Player()->CurrentStageNum(), 2);

  // Publishes both outcomes again after the win is booked; neither may raise the level or the skin
  // count a second time.
  MessageBroker::Publish(GlobalEventName::Clear);
  MessageBroker::Publish(GlobalEventName::GameOver);
  EXPECT_EQ(Service::Player()->CurrentStageNum(), 2);
  EXPECT_EQ(Service::Player()->PlayerNormalSkinParamCount(), 1);
  // The list is matched exactly and in order, so an event logged twice would fail here.
  EXPECT_THAT(LoggedEvents(_dataDirectory.Path()),
              testing::ElementsAre("Connect", "Connect", "Start:0001", "Gimmick0001:0001", "PlayTime0001:0s",
                                   "Clear:0001", "Stage_Clear_1"));

  LeaveResultScreen("ClearPanel");
  EXPECT_EQ(InGameManager::I()->Order().Id, 2);
}

TEST_F(GoalTest, ALossIsRacedAgainOnTheSameStageWithoutASecondStartEvent) {
  // The rival has lane 0 and the player lane 1. Nobody steers the player, so the rival wins and
  // the camera has to turn to lane 0.
  StartRace({.Racers = "2,0", .HasBonus = true});
  const auto stage = Service::Stage()->NowStageDTO;
  ASSERT_TRUE(RunUntil([] { return RunState() == InGameState::Lose; }));
  RunFrames();
  EXPECT_EQ(Scenes::Find<CameraDirector>()->LiveCamera()->LookAt, &InLane(0).GetNode());

  LeaveResultScreen("GameOverPanel");
  Pointer::Click("StartBtn");
  RunFrames();
  EXPECT_TRUE(InGameManager::I()->IsPlaying());
  // The same stage object must still be in use, so the second attempt races the same stage instead
  // of drawing up a new one.
  EXPECT_EQ(Service::Stage()->NowStageDTO, stage);
  EXPECT_EQ(Service::Stage()->GameOverCount, 1);
  // The race has been started twice by now, yet only one start event may be listed.
  EXPECT_THAT(LoggedEvents(_dataDirectory.Path()),
              testing::ElementsAre("Connect", "Connect", "Start:0001", "Lose:0001"));
}

TEST_F(GoalTest, TheKickedSnowPicksTheCube) {
  struct Case {
    int Snow;  // on arrival; the run-up adds three
    float CubesPerSnow;
    float Rate;
  };
  // The snow on arrival plus three, times the factor, gives the number of the cube, kept within 1
  // to 10; its rate is 1 + 0.5 * (number - 1). So 4 snow gives cube 7 and rate 4, while a factor
  // of 2 asks for cube 14 and gets the tenth, 5.5. Zero and negative factors end at the first
  // cube, and the huge one must not overflow on its way to the last.
  const Case cases[] = {{0, 1, 2}, {4, 1, 4},  {7, 1, 5.5f},   {4, 2, 5.5f},
                        {4, 0, 1}, {4, -1, 1}, {4, 3e9f, 5.5f}};
  SetParameter("normal_goal_rate_interval", 0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Snow << " snow times " << c.CubesPerSnow);
    SetParameter("normal_goal_consume_count", c.CubesPerSnow);
    StartRace({.HasBonus = true});
    PutAtEntry(Player(), 20);
    ASSERT_TRUE(SteerUntil(Forward, [] { return RunState() == InGameState::GoalGimmick; }));
    // Set on reaching the goal, so that the snow spent on the crossing does not blur the count.
    Player().Model().SetSnowCount(c.Snow);
    ASSERT_TRUE(RunUntil([] { return RunState() == InGameState::Win; }));

    EXPECT_EQ(Service::Stage()->BonusRate, c.Rate);
    const Vec3 ball = Scenes::Find<NormalGoalSnowBall>()->GetNode().Position();
    for (const RateCube* cube : Scenes::FindNode("Course")->GetAllInChildren<RateCube>()) {
      // Comparing the two answers checks both directions: the ball lies one unit above the chosen
      // cube and above no other.
      EXPECT_EQ(ball == cube->GetNode().Position() + AxisY, cube->Rate() == c.Rate);
    }
  }
}

TEST_F(GoalTest, AFullBallGetsOverAnyShippedObstacleWithEnoughLeftForTheLastCube) {
  // Takes the obstacles from the game's own table, so a new one, or a change in its cost, is
  // tested too.
  for (const auto& gimmick : Masters().Gimmick.Values()) {
    StartRace({.Rows = {{gimmick->Name}}, .HasBonus = true});
    Player().Model().SetMaxSnowCount();
    PutAtEntry(Player(), SnowOf(Player()));
    ASSERT_TRUE(SteerUntil(Forward, [] { return RunState() == InGameState::Win; }));
    // The tenth and last cube lies nine intervals above the starting rate of 1.
    EXPECT_EQ(Service::Stage()->BonusRate, 1 + 9 * Service::Param()->GetParam("normal_goal_rate_interval"))
        << gimmick->Name;
  }
}

TEST_F(GoalTest, ADeadHeatHasOneWinnerEvenWhereCrowdedLanesShareTheirExits) {
  StartRace({.Racers = "0,1,1,1,1,1,1,1,1,1,1,1"});
  const auto& racers = CharacterManager::I()->CharacterList();
  for (const auto& racer : racers) {
    racer->GetNode().SetPosition(racer->Model().CurrentGimmick->StartTransform->Position());
  }
  // The roads are finished in advance so that nobody needs snow or falls behind, and the single
  // frame that follows takes all racers in together.
  for (const auto& gimmick : StageManager::I()->GimmickList())
    dynamic_cast<RoadGimmick&>(*gimmick).Complete();
  RunFrames();
  for (const auto& racer : racers) {
    ASSERT_TRUE(racer->Model().IsIn(State::Bridge));
    // All racers are moved to their exits between two frames, so they arrive in the same one and
    // only the tie rule can separate them.
    racer->GetNode().SetPosition(racer->Model().CurrentGimmick->EndTransform->Position());
  }
  RunFrames();

  // Everyone gets across, but just one racer may hold the Goal state.
  for (const auto& racer : racers) EXPECT_EQ(racer->Model().FieldLevel, 1);
  EXPECT_EQ(std::ranges::count_if(racers, [](auto& racer) { return racer->Model().IsIn(State::Goal); }), 1);
}

TEST_F(GoalTest, TheCubesShowTheirRatesRoundedToOneDecimal) {
  // Steps of a quarter put every second label exactly on a half. These go up, 1.25 to 1.3 and 2.25
  // to 2.3, where rounding ties to even would show 1.2 and 2.2.
  SetParameter("normal_goal_rate_interval", 0.25f);
  StartRace({.HasBonus = true});
  std::vector<std::string> labels;
  for (const RateCube* cube : Scenes::FindNode("Course")->GetAllInChildren<RateCube>()) {
    labels.push_back(cube->GetNode().GetInChildren<WorldText>()->Text());
  }
  EXPECT_THAT(labels, testing::ElementsAre("×1.0", "×1.3", "×1.5", "×1.8", "×2.0", "×2.3", "×2.5", "×2.8",
                                           "×3.0", "×3.3"));
}

}  // namespace
}  // namespace tumble
