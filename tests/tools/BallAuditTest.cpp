#include <algorithm>
#include <map>
#include <ranges>

#include <fmt/core.h>

#include "autoplay/BallAudit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "race/Tuning.h"
#include "race/gimmicks/Trolley.h"
#include "race/racers/CharacterView.h"
#include "support/RaceTest.h"
#include "support/Triangles.h"

namespace tumble {
namespace {

const char* const Gimmicks[] = {"Bridge", "SkateWater", "SkateMagma", "CircusMagma", "Stair", "Slope"};

// Whether some triangle covers (x, z) seen from above.
bool AnyCovers(const std::vector<Triangle>& triangles, Vec3 point) {
  return std::ranges::any_of(triangles, [&](const Triangle& triangle) { return Covers(triangle, point); });
}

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
      // Not by a rounding error either: a little further on, the ball is still over what is shown.
      const Vec3 at = Player().GetNode().Position();
      PutBallAt(Ball().Position() + Vec3(0, 0, 0.05f));
      _audit.Watch();
      Player().GetNode().SetPosition(at);
    }
    EXPECT_EQ(player.FieldLevel, 1);
    EXPECT_EQ(_audit.TakeFaults(), 0);
  }
}

// Five lanes stand closest together. A road costs nothing here, so that the ball stays the largest all the
// way across. Steps are paid as usual, since the ball is meant to shrink as the first of them appear.
TEST_F(BallAuditTest,
       TheLargestBallCrossesEveryObstacleAndRidesInTheCabinOrTheCartClearOfPostsRailsAndWalls) {
  for (const char* key : {"bridge_gimmick_consume_distance", "skate_water_gimmick_consume_distance",
                          "skate_magma_gimmick_consume_distance", "circus_magma_gimmick_consume_distance"}) {
    SetParameter(key, 1000);
  }
  for (const char* gimmick : Gimmicks) {
    for (const char* ride : {"", "Gondora", "SkiJump", "Trolley"}) {
      for (const int rate : {10, 30}) {
        SCOPED_TRACE(fmt::format("{} {} at {} frames a second", gimmick, ride, rate));
        StartRace({.Racers = "1,1,0,1,1", .Rows = {{gimmick, ride}}});
        const CharacterModel& player = Player().Model();
        PutAtEntry(Player(), LargestSnowCount());
        _audit.TakeFaults();
        _finger.Steer(Forward);
        for (int frame = 0; frame < 20 * rate && player.FieldLevel == 0; ++frame) {
          _game->Step(1.0f / rate);
          _audit.Watch();
        }
        EXPECT_EQ(player.FieldLevel, 1);
        EXPECT_EQ(_audit.TakeFaults(), 0);
      }
    }
  }
}

// From where the cart waits to the take-off, each of its wheels rolls over a rail, as long as there is one.
TEST_F(BallAuditTest, TheCartsWheelsRollOnItsRails) {
  SetParameter("bridge_gimmick_consume_distance", 1000);
  StartRace({.Rows = {{"Bridge", "Trolley"}}});
  const CharacterModel& player = Player().Model();
  const auto& trolley = dynamic_cast<const Trolley&>(*player.CurrentGimmick->AfterGimmick);
  const MeshRenderer& cart = *trolley.TrolleyTrn->Get<MeshRenderer>();
  const auto rails = TrianglesOf(*trolley.GetNode().Find("Rails")->Get<MeshRenderer>(), 1);
  float railsEnd = -INFINITY;
  for (const auto& triangle : rails) {
    for (const Vec3 corner : triangle) railsEnd = std::max(railsEnd, corner.z);
  }
  // The wheels are the lowest of the cart, and the middle of each one's lowest points is where it meets a
  // rail.
  const Geometry& body = cart.GetMesh()->Surfaces().at(0).Triangles();
  const float bottom = body.Measure().Min.y;
  std::map<std::pair<bool, bool>, std::pair<Vec3, int>> wheels;
  for (const Vertex& vertex : body.Vertices) {
    if (vertex.Position.y > bottom + 0.01f) continue;
    auto& [sum, count] = wheels[{vertex.Position.x > 0, vertex.Position.z > 0}];
    sum += vertex.Position;
    ++count;
  }
  ASSERT_EQ(wheels.size(), 4);
  std::vector<Vec3> treads;
  for (const auto& [sum, count] : wheels | std::views::values) treads.push_back(sum / float(count));

  PutAtEntry(Player(), 1);
  ASSERT_TRUE(SteerUntil(Forward, [&] { return player.IsIn(State::Trolley); }));
  int frames = 0;
  for (; player.IsIn(State::Trolley) && Player().GetNode().Position().z < trolley.EndTrn->Position().z;
       ++frames) {
    for (const Vec3 tread : treads) {
      const Vec3 at = Vec3(cart.GetNode().WorldMatrix() * Vec4(tread, 1));
      if (at.z < railsEnd) {
        ASSERT_TRUE(AnyCovers(rails, at)) << fmt::format("a wheel at {}, {}", at.x, at.z);
      }
    }
    RunFrames();
  }
  EXPECT_GT(frames, 30);
}

// Pushed against the far edge, anywhere nearer to its own pad than to the next, the largest ball, or one of
// half its snow, finds its way onto the pad without touching what stands at the near end of its own obstacle
// or the next one. So it does when its racer, at the side of the field, can step no further aside to bring it
// round.
TEST_F(BallAuditTest, TheLargestBallPushedAtTheFarEdgeBetweenTwoPadsRollsOntoItsOwn) {
  struct Push {
    const char* Racers;
    // From the pad's middle, and back from the far edge.
    Vec2 Start;
    Vec2 Facing;
    // For the first half second, then straight ahead.
    Vec2 Steer;
  };
  const Vec2 ahead{0, 1}, left{-0.5f, 0.87f}, right{0.5f, 0.87f};
  const Push pushes[] = {{"1,1,0,1,1", {0, 6}, ahead, ahead},
                         {"1,1,0,1,1", {0.6f, 6}, ahead, ahead},
                         {"1,1,0,1,1", {1.2f, 6}, ahead, ahead},
                         {"1,1,0,1,1", {1.5f, 6}, ahead, ahead},
                         {"1,1,0,1,1", {1.7f, 6}, ahead, ahead},
                         {"1,1,0,1,1", {-1.7f, 6}, ahead, ahead},
                         {"1,1,0,1,1", {2.4f, 3}, ahead, left},
                         {"1,1,0,1,1", {-2.4f, 3}, ahead, right},
                         {"1,0", {1, 1.3f}, {-0.53f, 0.85f}, {-1, 0.2f}},
                         {"0,1", {-1, 1.3f}, {0.53f, 0.85f}, {1, 0.2f}}};
  SetParameter("snow_increase_distance", 1000);
  for (const char* gimmick : Gimmicks) {
    for (const Push& push : pushes) {
      for (const int snow : {LargestSnowCount(), LargestSnowCount() / 2}) {
        SCOPED_TRACE(fmt::format("{} with {} snow, {}, {} from the pad of {}, facing {}, {}", gimmick, snow,
                                 push.Start.x, push.Start.y, push.Racers, push.Facing.x, push.Facing.y));
        StartRace({.Racers = push.Racers, .Rows = {{gimmick}, {}}});
        const CharacterModel& player = Player().Model();
        const Field& field = *player.CurrentField;
        Player().Model().SetSnowCount(snow);
        const float padX = player.CurrentGimmick->StartTransform->Position().x;
        Player().GetNode().SetPosition(
            {padX + push.Start.x, field.GetNode().Position().y, field.MaxZ - push.Start.y});
        Player().GetNode().SetRotation(LookRotation({push.Facing.x, 0, push.Facing.y}));
        RunSeconds(0.4f);
        _audit.TakeFaults();
        for (int frame = 0; frame * FrameTime < 3 && player.IsIn(State::Normal); ++frame) {
          _finger.Steer(frame * FrameTime < 0.5f ? push.Steer : ahead);
          RunFrames();
          _audit.Watch();
        }
        EXPECT_FALSE(player.IsIn(State::Normal));
        EXPECT_EQ(_audit.TakeFaults(), 0);
      }
    }
  }
}

}  // namespace
}  // namespace tumble
