/*
 * Plays short races frame by frame with a steered finger, then reads the racers' models and drawn
 * nodes to check snow gathering, banks and pads, knock-downs, footsteps and name labels. A test
 * first sets parameters or tables, because StartRace builds the race from them, and then places
 * racers by hand or steers them. Waits between the steps let growth, falls and fades finish, so
 * shortening one can make a check read a value that is still moving. Where a moment matters more
 * than a duration, SteerUntil runs up to the condition instead.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/MessageBroker.h"
#include "engine/render/WorldText.h"
#include "framework/Globals.h"
#include "framework/LQAudioManager.h"
#include "framework/Service.h"
#include "race/racers/CharacterView.h"
#include "support/Pointer.h"
#include "support/RaceTest.h"

namespace tumble {
namespace {

using RunningTest = RaceTest;

// At speed 6, 1.1 seconds cover 6.6 units, and 6.6 / 1.9 is 3.47, so three snow are gathered. The
// longer run sideways would give many more, but the limit holds the count at 4.
TEST_F(RunningTest, GathersSnowByDistanceUpToTheLimitAndGrowsTheBall) {
  SetParameter("move_speed", 6);
  SetParameter("snow_increase_distance", 1.9f);
  SetParameter("limit_snow_count", 4);
  SetParameter("snow_ball_default_scale", 1);
  SetParameter("snow_ball_scale_diff", 0.5f);
  StartRace({.Racers = "0"});

  _finger.Steer(Forward);
  RunSeconds(1.1f);
  EXPECT_EQ(SnowOf(Player()), 3);

  _finger.Steer({1, 0});
  RunSeconds(3);
  EXPECT_EQ(SnowOf(Player()), 4);
  const Node& ball = Player().GetNode().Get<CharacterView>()->SnowBallTrn();
  // The first snow gives the default scale and the other three add 0.5 each: 1 + 3 * 0.5 = 2.5.
  // Half of that, 1.25, is the ball's radius, so the next check puts its side exactly at the bank.
  EXPECT_EQ(ball.LocalScale(), Vec3(2.5f));
  EXPECT_NEAR(ball.Position().x + 1.25f, Player().Model().CurrentField->Width / 2, 1e-3f);
}

TEST_F(RunningTest, ABallStopsAtTheBanksAndTheNearLipAndGoesOutOnlyOverItsOwnPad) {
  struct Case {
    const char* Edge;
    // From the middle of the field's near edge.
    Vec2 Start;
    // These directions have length 1, the slanted one too (0.6 and 0.8), so the dot products below
    // give real distances along the way steered.
    Vec2 Steer;
    int Snow;
    bool Enters = false;
  };
  const Case cases[] = {{"right bank", {4, 8}, {1, 0}, 20},
                        {"left bank", {-4, 8}, {-1, 0}, 3},
                        {"far bank beside the own pad", {3.5f, 12}, {0, 1}, 20},
                        {"far bank at a rival's pad", {7, 12}, {0, 1}, 20},
                        {"near lip", {0, 6}, {0, -1}, 20},
                        {"own pad", {0.8f, 12}, {0, 1}, 20, true},
                        {"own pad, sideways along the far bank", {4, 13}, {-0.6f, 0.8f}, 20, true},
                        {"right side without a ball", {4, 8}, {1, 0}, 0}};
  // With 1000 units to cover for one snow, the short runs gather none and a case keeps the ball it
  // was given.
  SetParameter("snow_increase_distance", 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Edge);
    StartRace({.Racers = "1,0,1", .Rows = {{}, {}}});
    const Field& field = *Player().Model().CurrentField;
    Player().Model().SetSnowCount(c.Snow);
    Player().GetNode().SetPosition(field.GetNode().Position() + Vec3(c.Start.x, 0, c.Start.y));
    // The drawn ball grows towards its new size over some frames; it has to be full size before it
    // meets an edge, or the radius measured below would be off.
    RunSeconds(0.4f);
    _finger.Steer(c.Steer);
    RunSeconds(3);
    EXPECT_EQ(Player().Model().IsIn(State::Bridge), c.Enters);
    // A racer that went out over its pad is no longer held by an edge, so there is nothing to
    // measure.
    if (c.Enters) continue;

    const Node& ball = Player().GetNode().Get<CharacterView>()->SnowBallTrn();
    const Vec3 way{c.Steer.x, 0, c.Steer.y};
    // How far the ball's leading side has come from the field's origin along the way steered: its
    // centre plus half its scale, which is its diameter.
    const float front = glm::dot(ball.Position() - field.GetNode().Position(), way) + ball.LocalScale().x / 2;
    const float body = glm::dot(Player().GetNode().Position() - field.GetNode().Position(), way);
    if (c.Snow == 0) {
      // Without a ball it is the body that is stopped, and by a clamp to MaxX, hence the exact
      // comparison.
      EXPECT_EQ(body, field.MaxX);
    } else if (c.Steer.x != 0) {
      // At the foot of the bank.
      EXPECT_NEAR(front, field.Width / 2, 1e-3f);
    } else if (c.Steer.y > 0) {
      // Past the far edge, but short of the posts that stand 0.3 beyond it.
      EXPECT_GT(front, field.Depth);
      EXPECT_LT(front, field.Depth + 0.3f);
    } else {
      // On the rounded lip, which begins 0.15 before the near edge.
      EXPECT_GT(front, 0);
      // Steering towards -z turns the sign round, so a positive front is the overhang past the
      // near edge. A ball of scale 2 with its centre at z = 0.9 would give -0.9 + 1 = 0.1.
      EXPECT_LT(front, 0.15f);
    }
  }
}

// Lift compares the height of the drawn ball with that of the SnowBall node. It is raised by more
// than 0.5 on the way up, lowered by more than 0.5 on the way down, and back to zero on the level
// field.
TEST_F(RunningTest, TheBallIsShownOnTheStairsAndNotInsideThem) {
  StartRace({.Rows = {{.Gimmick = "Stair"}, {}}});
  const Node& racer = Player().GetNode();
  const auto lift = [&] {
    return racer.Find("BallModel")->Position().y - racer.Find("SnowBall")->Position().y;
  };
  PutAtEntry(Player(), 20);
  // Well above the foot of the stairs, so that turning round leaves steps to walk down.
  ASSERT_TRUE(SteerUntil(Forward, [&] { return racer.Position().y > 2; }));
  EXPECT_GT(lift(), 0.5f);

  _finger.Steer(-Forward);
  RunSeconds(0.2f);
  EXPECT_LT(lift(), -0.5f);

  ASSERT_TRUE(SteerUntil(Forward, [&] { return Player().Model().FieldLevel == 1; }));
  // The offset eases out after the stairs, so it needs a moment on the field before it reads zero.
  RunSeconds(0.6f);
  EXPECT_NEAR(lift(), 0, 1e-3f);
}

TEST_F(RunningTest, ARivalsNameGivesWayToThePlayersWhileTheyAreClose) {
  StartRace({});
  const auto size = [](CharacterPresenter& racer) {
    return racer.GetNode().Find("NameText")->LocalScale().x;
  };
  // One unit apart hides the rival's name and four units apart brings it back, while the player's
  // own stays at full scale.
  InLane(0).GetNode().SetPosition(Player().GetNode().Position() - AxisX);
  RunSeconds(0.3f);
  EXPECT_EQ(size(Player()), 1);
  EXPECT_EQ(size(InLane(0)), 0);

  InLane(0).GetNode().SetPosition(Player().GetNode().Position() - AxisX * 4.0f);
  RunSeconds(0.3f);
  EXPECT_EQ(size(InLane(0)), 1);
}

TEST_F(RunningTest, ABoostStartsAboveTheLimitAndOnlyOnce) {
  SetParameter("boost_start_snow_count", 30);
  Service::Stage()->IsBoostStart = true;
  StartRace({});
  EXPECT_EQ(SnowOf(Player()), 30);
  EXPECT_EQ(SnowOf(InLane(0)), 0);

  // IsBoostStart is not set again and not cleared here, so a count of 0 shows that the first start
  // used it up.
  StartRace({});
  EXPECT_EQ(SnowOf(Player()), 0);
}

TEST_F(RunningTest, OfTwoWhoTouchTheOneWithLessSnowFalls) {
  struct Case {
    int Mine;
    int Theirs;
    bool IFall;
    bool TheyFall;
  };
  // A tie leaves both standing. The pair {0, 1} has the player without any ball, which brings the
  // two closer together below.
  const Case cases[] = {{3, 1, false, true}, {0, 1, true, false}, {2, 4, true, false}, {2, 2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Mine << " against " << c.Theirs);
    StartRace({});
    CharacterPresenter& rival = InLane(0);
    Player().Model().SetSnowCount(c.Mine);
    rival.Model().SetSnowCount(c.Theirs);
    RunSeconds(0.4f);
    // Leaves just the haptics of the collision to be counted. One is expected when the rival
    // falls, none when the player does.
    _device.PlayedHaptics.clear();

    const Vec3 meeting{0, 0, 5};
    Player().GetNode().SetPosition(meeting);
    // Ball to ball, or ball to body.
    rival.GetNode().SetPosition(meeting + AxisZ * (c.Mine > 0 ? 2.4f : 1.5f));
    // Turns the rival towards the player, so that its ball lies between the two bodies.
    rival.GetNode().SetRotation(LookRotation(-AxisZ));
    RunFrames();
    EXPECT_EQ(Player().Model().IsIn(State::FallDown), c.IFall);
    EXPECT_EQ(rival.Model().IsIn(State::FallDown), c.TheyFall);
    EXPECT_EQ(SnowOf(Player()), c.IFall ? 0 : c.Mine);
    EXPECT_EQ(SnowOf(rival), c.TheyFall ? 0 : c.Theirs);
    EXPECT_EQ(_device.PlayedHaptics.size(), c.TheyFall ? 1u : 0u);

    RunSeconds(1.1f);
    EXPECT_TRUE(Player().Model().IsIn(State::Normal));
    // A fall throws the racer back 2 units, here from z = 5 to z = 3, and is over within 1.1
    // seconds. Whoever stays up does not move.
    EXPECT_NEAR(Player().GetNode().Position().z, meeting.z - (c.IFall ? 2 : 0), 1e-3f);
  }
}

TEST_F(RunningTest, NobodyIsKnockedOffAnObstacle) {
  StartRace({});
  PutAtEntry(Player(), 1);
  // Four snow against the player's one would knock it down on open ground, but the player is on
  // the bridge here.
  InLane(0).Model().SetSnowCount(4);
  InLane(0).GetNode().SetPosition(Player().GetNode().Position() - AxisZ);
  RunSeconds(0.5f);
  EXPECT_TRUE(Player().Model().IsIn(State::Bridge));
}

TEST_F(RunningTest, TheFootstepsEndWithTheRace) {
  StartRace({});
  _finger.Steer(Forward);
  RunFrames(2);
  EXPECT_TRUE(LQAudioManager::I()->IsBGMPlaying());

  InLane(0).Model().SetState(State::Goal);
  // Checked without running a frame, so the sound has to stop within the state change itself,
  // although the finger still steers.
  EXPECT_FALSE(LQAudioManager::I()->IsBGMPlaying());
}

TEST_F(RunningTest, TheFootstepsEndWithASceneThatIsLeftInMidRace) {
  StartRace({});
  ASSERT_TRUE(SteerUntil(Forward, [] { return LQAudioManager::I()->IsBGMPlaying(); }));
  Scenes::Load(GlobalSceneName::InGame);
  // The scene is replaced while the racer is still running and no goal is reached, so leaving the
  // scene has to stop the sound.
  RunFrames(2);
  EXPECT_FALSE(LQAudioManager::I()->IsBGMPlaying());
}

TEST_F(RunningTest, TheBallOfAFallenRacerStaysGoneHoweverFastItWasGrowing) {
  StartRace({});
  // The second count comes two frames after the first, so one growth starts while another may
  // still be under way. Neither may write a size back once the fall has set the ball to zero.
  for (const int snow : {5, 6}) {
    Player().Model().SetSnowCount(snow);
    RunFrames(2);
  }
  Player().Model().SetState(State::FallDown);
  RunFrames(2);
  EXPECT_EQ(Player().GetNode().Get<CharacterView>()->SnowBallTrn().LocalScale(), Vec3(0));
}

TEST_F(RunningTest, NamesAndTheFlagsCoinsShowOnlyWhereTheirAbFlagsAreOn) {
  for (const bool isOn : {true, false}) {
    // Turning the flags off means an empty table: a keyword without a row counts as off. The
    // service is then built anew to take in the changed table.
    SetTable(Masters().AbTest, R"("id", "keyword", "is_test")",
             isOn ? R"([1, "test_display_chara_name", 1], [2, "test_show_coin_effect_after_flag", 1])" : "");
    *Service::ABTest() = ABTestService();
    StartRace({.Rows = {{.HasFlag = true}, {}}});
    const Node& body = Player().GetNode();
    EXPECT_EQ(body.GetInChildren<WorldText>()->Text(), isOn ? Service::Player()->PlayerName() : "");

    PutAtEntry(Player(), 20);
    const size_t parts = body.Children().size();
    ASSERT_TRUE(SteerUntil(Forward, [] { return Player().Model().FieldLevel == 1; }));
    // isOn adds as 1 or 0, so the coin effect is expected as one extra child of the racer, and it
    // removes itself within 1.1 seconds.
    EXPECT_EQ(body.Children().size(), parts + isOn);
    RunSeconds(1.1f);
    EXPECT_EQ(body.Children().size(), parts);
  }
}

TEST_F(RunningTest, NamesShrinkAwayWhenTheResultIsShown) {
  SetTable(Masters().AbTest, R"("id", "keyword", "is_test")", R"([1, "test_display_chara_name", 1])");
  *Service::ABTest() = ABTestService();
  StartRace({});
  RunFrames(5);
  const auto nameScale = [](CharacterPresenter& racer) {
    return racer.GetNode().GetInChildren<WorldText>()->GetNode().LocalScale().x;
  };
  EXPECT_EQ(nameScale(Player()), 1);

  MessageBroker::Publish(GlobalEventName::GameOver);
  RunSeconds(0.2f);
  // The shrinking ends at exactly zero within 0.2 seconds of the GameOver message, for the rival's
  // name as well as the player's.
  EXPECT_EQ(nameScale(Player()), 0);
  EXPECT_EQ(nameScale(InLane(0)), 0);
}

}  // namespace
}  // namespace tumble
