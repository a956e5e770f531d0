#include <fmt/core.h>

#include "autoplay/BallAudit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "race/Tuning.h"
#include "race/racers/CharacterView.h"
#include "support/RaceTest.h"

namespace tumble {
namespace {

class BallAuditTest : public RaceTest {
 protected:
  static const Node& Ball() { return Player().GetNode().Get<CharacterView>()->SnowBallTrn(); }

  // Moves the player so that the centre of its ball is there, which only lasts until the next frame.
  static void PutBallAt(Vec3 center) {
    Player().GetNode().SetPosition(Player().GetNode().Position() + center - Ball().Position());
  }

  // The most snow that a racer carries under the shipped parameters: the limit, or a boost beyond it. The
  // shipped rivals carry no more than the limit.
  static int LargestSnowCount() {
    return std::max(CountParam("limit_snow_count"), CountParam("boost_start_snow_count"));
  }

  BallAudit _audit;
};

TEST_F(BallAuditTest, CountsTheFramesOfABallOverTheChasmOrInTheScenery) {
  SetParameter("snow_increase_distance", 1000);
  StartRace({.Racers = "1,0,1"});
  const Field& field = *Player().Model().CurrentField;
  Player().Model().SetSnowCount(10);
  RunSeconds(0.5f);
  _audit.Watch();
  EXPECT_EQ(_audit.TakeFaults(), 0);

  const Node& trees = *field.GetNode().Find("Right");
  const Geometry& tree = trees.Get<MeshRenderer>()->GetMesh()->Surfaces().begin()->second.Triangles();
  const Vec3 onTree = Vec3(trees.WorldMatrix() * Vec4(tree.Vertices.front().Position, 1));
  const Vec3 overChasm{4, Ball().Position().y, field.MaxZ + 5};
  for (const Vec3 wrong : {onTree, overChasm}) {
    PutBallAt(wrong);
    _audit.Watch();
    _audit.Watch();
    EXPECT_EQ(_audit.TakeFaults(), 2);
  }
}

TEST_F(BallAuditTest, EveryFieldKeepsTheLargestBallOverItsSnowAndClearOfItsScenery) {
  struct Pass {
    // From the middle of the field's near edge, and from its far edge.
    Vec2 Start;
    bool IsFromFar;
    // Pressing the ball against the edge that it runs along.
    Vec2 Steer;
  };
  const Pass passes[] = {{{4, 2}, false, {0.5f, 0.87f}},   {{4, -2}, true, {0.5f, -0.87f}},
                         {{-4, 2}, false, {-0.5f, 0.87f}}, {{-4, -2}, true, {-0.5f, -0.87f}},
                         {{6, -5}, true, {-0.5f, 0.87f}},  {{-6, -5}, true, {0.5f, 0.87f}},
                         {{4, 5}, false, {-0.5f, -0.87f}}, {{-4, 5}, false, {0.5f, -0.87f}}};
  SetParameter("snow_increase_distance", 1000);
  for (const auto& kind : Masters().Field.Values()) {
    StartRace({.Racers = "1,0,1", .Rows = {{.Field = kind->Name}, {}}});
    const Field& field = *Player().Model().CurrentField;
    for (const Pass& pass : passes) {
      SCOPED_TRACE(fmt::format("{} from {}, {}", kind->Name, pass.Start.x, pass.Start.y));
      const Vec3 start{pass.Start.x, 0, pass.Start.y + (pass.IsFromFar ? field.Depth : 0)};
      Player().GetNode().SetPosition(field.GetNode().Position() + start);
      Player().Model().SetSnowCount(LargestSnowCount());
      _finger.Steer(pass.Steer);
      // Long enough to run the field's whole depth, or to go onto the pad.
      for (int frame = 0; frame * FrameTime < field.Depth / 4 && Player().Model().IsIn(State::Normal);
           ++frame) {
        RunFrames();
        _audit.Watch();
      }
      EXPECT_EQ(_audit.TakeFaults(), 0);
    }
  }
}

// A racer that comes back to a climb with the largest ball walks the shown pieces for free, and the next one
// must appear before the ball rolls past the end of the last, whatever the frame rate. Those that it built
// on its first trip, without snow to spare, decide where that end lies.
TEST_F(BallAuditTest, TheLargestBallClimbsOnShownPiecesWhenItComesBack) {
  struct Climb {
    const char* Gimmick;
    // Nothing: the climb is fresh.
    int FirstTripSnow;
    int FramesPerSecond;
  };
  const Climb climbs[] = {
      {"Stair", 0, 10}, {"Stair", 2, 30}, {"Slope", 0, 10}, {"Slope", 1, 10}, {"Slope", 1, 30}};
  for (const Climb& climb : climbs) {
    SCOPED_TRACE(fmt::format("{} after {} snow at {} frames a second", climb.Gimmick, climb.FirstTripSnow,
                             climb.FramesPerSecond));
    StartRace({.Rows = {{climb.Gimmick}}});
    const CharacterModel& player = Player().Model();
    if (climb.FirstTripSnow > 0) {
      PutAtEntry(Player(), climb.FirstTripSnow);
      ASSERT_TRUE(SteerUntil(Forward, [&] { return !player.HasSnow(); }));
      ASSERT_TRUE(SteerUntil(-Forward, [&] { return player.IsIn(State::Normal); }));
      _finger.Lift();
    }
    PutAtEntry(Player(), LargestSnowCount());
    _audit.TakeFaults();
    _finger.Steer(Forward);
    for (int frame = 0; frame < 10 * climb.FramesPerSecond && player.FieldLevel == 0; ++frame) {
      _game->Step(1.0f / climb.FramesPerSecond);
      _audit.Watch();
    }
    EXPECT_EQ(player.FieldLevel, 1);
    EXPECT_EQ(_audit.TakeFaults(), 0);
  }
}

// Pushed straight ahead against the far edge, anywhere nearer to its own pad than to the next, the largest
// ball finds its way onto the pad without touching a post of its own lane or the next one.
TEST_F(BallAuditTest, TheLargestBallPushedAtTheFarEdgeBetweenTwoPadsRollsOntoItsOwn) {
  SetParameter("snow_increase_distance", 1000);
  for (const float aside : {0.0f, 0.6f, 1.2f, 1.5f, 1.7f, -1.7f}) {
    SCOPED_TRACE(fmt::format("{} beside the pad", aside));
    StartRace({.Racers = "1,1,0,1,1", .Rows = {{}, {}}});
    const Field& field = *Player().Model().CurrentField;
    Player().Model().SetSnowCount(LargestSnowCount());
    Player().GetNode().SetPosition(field.GetNode().Position() + Vec3(aside, 0, field.Depth - 6));
    RunSeconds(0.4f);
    _audit.TakeFaults();
    _finger.Steer(Forward);
    for (int frame = 0; frame * FrameTime < 3 && Player().Model().IsIn(State::Normal); ++frame) {
      RunFrames();
      _audit.Watch();
    }
    EXPECT_TRUE(Player().Model().IsIn(State::Bridge));
    EXPECT_EQ(_audit.TakeFaults(), 0);
  }
}

}  // namespace
}  // namespace tumble
