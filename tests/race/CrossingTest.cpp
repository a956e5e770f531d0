/*
 * Sends racers over each kind of obstacle and checks movement, snow payment, camera and landing.
 * Most tests set parameters, start a race on a stage of one or two rows, place a racer at an
 * obstacle's entry with a known amount of snow, and steer until a state, snow count or field level
 * is reached. Parameters are set before StartRace, so that the race is built with them. Positions
 * are compared exactly where the racer must stand still and with a tolerance where the frame
 * length plays a part.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/motion/Animator.h"
#include "engine/motion/CameraDirector.h"
#include "race/gimmicks/BaseAfterGimmick.h"
#include "race/gimmicks/RoadGimmick.h"
#include "race/gimmicks/StepGimmick.h"
#include "race/racers/CharacterView.h"
#include "support/RaceTest.h"

namespace tumble {
namespace {

// Obstacle names as used in stage rows; tests that loop over this list cover a new obstacle as
// soon as it is added.
const char* const Gimmicks[] = {"Bridge", "SkateWater", "SkateMagma", "CircusMagma", "Stair", "Slope"};

class CrossingTest : public RaceTest {
 protected:
  static VirtualCamera& LiveCamera() { return *Scenes::Find<CameraDirector>()->LiveCamera(); }
  static float PlayerZ() { return Player().GetNode().Position().z; }

  // Lets the racer cross a one-row stage with too little snow for one trip.
  void ExpectCrossing(CharacterPresenter& racer, Style style, int framesPerSecond) {
    const CharacterModel& model = racer.Model();
    int returns = 0;
    // Counts the returns to Normal. At least one is demanded below, since a crossing in one go
    // would not show that a racer can turn back for snow and carry on. The listener is added
    // before the first step so that no change is missed.
    model.CurrentStateType().OnChange(racer, [&](State state) { returns += state == State::Normal; });

    Driver driver(style, 1);
    // Gives up after 120 seconds of game time, whatever the frame rate: 1200 steps at 10 frames a
    // second, 7200 at 60. The finger always steers the player, even when the racer being watched
    // is a rival.
    for (int frame = 0; frame < 120 * framesPerSecond && model.FieldLevel == 0; ++frame) {
      _finger.Steer(driver.Steer(Player()));
      _game->Step(1.0f / framesPerSecond);
      // A racer may not sink into the ground at any frame; only a ski jump or a trolley ride may
      // dip, and then by less than 4.
      ASSERT_GT(racer.GetNode().Position().y,
                model.IsIn(State::SkiJump) || model.IsIn(State::Trolley) ? -4 : -0.01f);
    }

    ASSERT_TRUE(model.IsIn(State::Goal));
    EXPECT_GE(returns, 1);
    EXPECT_EQ(RunState(), model.IsPlayer ? InGameState::Win : InGameState::Lose);
    const Vec3 arrival = racer.GetNode().Position() - model.CurrentField->GetNode().Position();
    // A longer frame carries a landing racer further, so the height tolerance grows with it: 0.45
    // at 10 frames a second, about 0.12 at 60.
    EXPECT_NEAR(arrival.y, 0, 0.05f + 4.0f / framesPerSecond);
    EXPECT_NEAR(arrival.z, 0.5f, 0.6f);
  }
};

TEST_F(CrossingTest, EveryRowIsCrossedInSeveralTripsAtAnyFrameRate) {
  SetParameter("limit_snow_count", 7);
  for (const char* gimmick : Gimmicks) {
    // The empty name stands for a row without a ride. With six obstacles, four rides and three
    // rates there are 72 combinations, each raced twice.
    for (const char* ride : {"", "Gondora", "SkiJump", "Trolley"}) {
      for (const int rate : {10, 30, 60}) {
        SCOPED_TRACE(fmt::format("{} {} at {}", gimmick, ride, rate));
        StartRace({.Racers = "0", .Rows = {{gimmick, ride}}});
        ExpectCrossing(Player(), Style::Good, rate);
        // In the second race the player idles in lane 0, so the rival has to cross by its own
        // steering, and its arrival loses the race for the player.
        StartRace({.Racers = "0,2", .Rows = {{gimmick, ride}}});
        ExpectCrossing(InLane(1), Style::Idle, rate);
      }
    }
  }
}

TEST_F(CrossingTest, ARacerWithoutSnowIsHeldAndCanBackOutAndEnterAgainAtOnce) {
  for (const char* gimmick : Gimmicks) {
    SCOPED_TRACE(gimmick);
    // With so long a distance for each gain, the racer collects no new snow and goes in again
    // empty-handed.
    SetParameter("snow_increase_distance", 1000);
    StartRace({.Racers = "0,1", .Rows = {{gimmick}}});
    const CharacterModel& player = Player().Model();
    const float start = player.CurrentGimmick->StartPosZ();

    PutAtEntry(Player(), 3);
    ASSERT_TRUE(SteerUntil(Forward, [&] { return !player.HasSnow(); }));
    // The first second lets the racer come to rest; the second shows that it stays at exactly that
    // spot.
    RunSeconds(1);
    const float heldAt = PlayerZ();
    RunSeconds(1);
    EXPECT_EQ(PlayerZ(), heldAt);
    EXPECT_NEAR(heldAt - start, 3.6f, 0.7f);

    ASSERT_TRUE(SteerUntil(-Forward, [&] { return player.IsIn(State::Normal); }));
    _finger.Steer(Forward);
    // The racer must be let in again within 0.6 seconds. It then gets as far as before without any
    // snow, so what it paid for on the first visit still carries it.
    ASSERT_TRUE(RunUntil([&] { return !player.IsIn(State::Normal); }, 0.6f));
    RunSeconds(2);
    EXPECT_NEAR(PlayerZ(), heldAt, 1e-3f);
  }
}

TEST_F(CrossingTest, LettingGoStopsAWalkerButNotASkaterAndSendsAClimberDownTheSlope) {
  // The number is the sign of the movement after letting go: 0 stands still, 1 glides on, -1
  // slides back.
  const std::pair<const char*, float> cases[] = {{"Bridge", 0},     {"Stair", 0},      {"CircusMagma", 0},
                                                 {"SkateWater", 1}, {"SkateMagma", 1}, {"Slope", -1}};
  for (const auto& [gimmick, way] : cases) {
    StartRace({.Rows = {{gimmick}}});
    PutAtEntry(Player(), 20);
    // Waits until four of the twenty snow are spent, so the racer is well inside the obstacle when
    // the finger lifts.
    ASSERT_TRUE(SteerUntil(Forward, [] { return SnowOf(Player()) <= 16; }));
    _finger.Lift();
    const float before = PlayerZ();
    RunFrames(5);
    EXPECT_EQ(glm::sign(PlayerZ() - before), way) << gimmick;
  }
}

// A climber that comes in and stands still has nothing built; its first step builds the first piece and pays
// for it. On the slope a racer stands still for one frame only, then slides back.
TEST_F(CrossingTest, TheFirstPieceAppearsAndIsPaidForOnTheFirstStep) {
  // At a price of one snow a piece, the pieces shown and the snow left change together, and a
  // single step is visible in both.
  Tune({{"stair_gimmick_consume_count", 1}, {"slope_gimmick_consume_count", 1}});
  for (const auto& [gimmick, stillFrames] : {std::pair{"Stair", 30}, {"Slope", 1}}) {
    SCOPED_TRACE(gimmick);
    StartRace({.Rows = {{gimmick}}});
    const CharacterModel& player = Player().Model();
    const Node& pieces = *player.CurrentGimmick->GetNode().Find("Pieces");
    // The pieces exist from the start and are switched on when built, so only active children
    // count.
    const auto shown = [&] {
      return std::ranges::count_if(pieces.Children(), [](const auto& piece) { return piece->IsActive(); });
    };

    _finger.Lift();
    PutAtEntry(Player(), 3);
    // Frame 0 is checked before any time has passed, so the slope is looked at twice, on entry and
    // one frame later.
    for (int frame = 0; frame <= stillFrames; ++frame) {
      if (frame > 0) RunFrames();
      ASSERT_FALSE(player.IsIn(State::Normal));
      EXPECT_EQ(shown(), 0);
      EXPECT_EQ(SnowOf(Player()), 3);
    }

    _finger.Steer(Forward);
    RunFrames();
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(SnowOf(Player()), 2);
  }
}

TEST_F(CrossingTest, EveryFewStepsCostASnowAndTheCountCarriesOver) {
  SetParameter("stair_gimmick_consume_count", 5);
  StartRace({.Rows = {{"Stair"}, {"Stair"}}});
  const CharacterModel& player = Player().Model();
  const int steps = dynamic_cast<StepGimmick&>(*player.CurrentGimmick).StairCount;
  // The test needs a remainder: if the steps divided evenly by 5, nothing would carry over from
  // the first row to the second.
  ASSERT_NE(steps % 5, 0);

  int paid = 0;
  for (const int level : {1, 2}) {
    PutAtEntry(Player(), 20);
    ASSERT_TRUE(SteerUntil(Forward, [&] { return player.FieldLevel == level; }));
    _finger.Lift();
    // Each row starts again from 20 snow, so the difference is what that row alone has cost.
    paid += 20 - SnowOf(Player());
    // Whole-number division over all steps so far. With 13 steps a row, for example, it gives 2
    // after the first and 26 / 5 = 5 after the second, while a count begun afresh would stop at 4.
    EXPECT_EQ(paid, steps * level / 5);
  }
}

TEST_F(CrossingTest, AnotherLanesObstacleTakesNobodyIn) {
  // Without a ball, which would stop at the far bank.
  SetParameter("snow_increase_distance", 1000);
  StartRace({});
  // Puts the player one unit before the entry in lane 0, which belongs to the rival. Walking on
  // must end at the edge of the field, still in the Normal state.
  Player().GetNode().SetPosition(InLane(0).Model().CurrentGimmick->StartTransform->Position() - AxisZ);
  _finger.Steer(Forward);
  RunSeconds(1);
  EXPECT_TRUE(Player().Model().IsIn(State::Normal));
  EXPECT_EQ(PlayerZ(), Player().Model().CurrentField->MaxZ);
}

TEST_F(CrossingTest, TheCameraFollowsTheCircusBallOnlyWhileThereIsOne) {
  SetParameter("snow_increase_distance", 1000);
  StartRace({.Rows = {{"CircusMagma"}}});
  Node& body = Player().GetNode();
  Node& ball = body.Get<CharacterView>()->SnowBallTrn();

  // Covers a ball that shrinks, the last snow, and an entry with none, where the camera has to
  // stay on the body from the start.
  for (const int snow : {2, 1, 0}) {
    SCOPED_TRACE(snow);
    PutAtEntry(Player(), snow);
    ASSERT_TRUE(Player().Model().IsIn(State::CircusMagma));
    EXPECT_EQ(LiveCamera().Follow, snow > 0 ? &ball : &body);
    // The racer stands on the ball, so its height follows the ball's scale, down to the ground
    // when the snow is gone.
    EXPECT_FLOAT_EQ(body.Position().y, ball.LocalScale().y);

    ASSERT_TRUE(SteerUntil(Forward, [] { return SnowOf(Player()) == 0; }));
    EXPECT_EQ(LiveCamera().Follow, &body);
    EXPECT_EQ(body.Position().y, 0);

    ASSERT_TRUE(SteerUntil(-Forward, [] { return Player().Model().IsIn(State::Normal); }));
    _finger.Lift();
    // On leaving, the ball must be back under the body and active, ready for the next pass of this
    // loop.
    EXPECT_EQ(ball.Parent(), &body);
    EXPECT_TRUE(ball.IsActive());
  }
}

TEST_F(CrossingTest, AWinnerStepsOffAHugeCircusBallOntoTheGround) {
  StartRace({.Rows = {{"CircusMagma"}}});
  PutAtEntry(Player(), 60);
  ASSERT_TRUE(SteerUntil(Forward, [] { return RunState() == InGameState::Win; }));
  // Winning cuts the ride short with much of the ball left, so the height has to be reset rather
  // than run down with the snow.
  EXPECT_EQ(Player().GetNode().Position().y, 0);
}

TEST_F(CrossingTest, ARiderWhoLandsAfterTheDecisionStandsIdleInItsLane) {
  for (const char* ride : {"SkiJump", "Trolley"}) {
    SCOPED_TRACE(ride);
    StartRace({.Rows = {{"Bridge", ride}}});
    const CharacterModel& player = Player().Model();
    PutAtEntry(Player(), 20);
    // Leaving the Bridge state means that the ride has begun. Only then is the rival put into
    // Goal, so the race is decided while the player is still under way.
    ASSERT_TRUE(SteerUntil(Forward, [&] { return !player.IsIn(State::Bridge); }));
    InLane(0).Model().SetState(State::Goal);

    ASSERT_TRUE(RunUntil([&] { return player.FieldLevel == 1; }));
    RunFrames();
    EXPECT_EQ(RunState(), InGameState::Lose);
    // The offset is the player's own lane, x = 7, one unit into the field; it must not be left
    // where the ride let go.
    EXPECT_EQ(Player().GetNode().Position(), player.CurrentField->GetNode().Position() + Vec3(7, 0, 1));
    EXPECT_EQ(Player().GetNode().GetInChildren<Animator>()->CurrentState(0).Name, "Idle");
  }
}

}  // namespace
}  // namespace tumble
