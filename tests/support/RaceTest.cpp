/*
 * Puts a test's own stage into the booted game's tables and races on it. SetStage only rewrites
 * the tables, and Reload then loads the scene anew with them. StartRace does both, clicks the
 * start button and runs the frame in which the click takes effect.
 */
#include "support/RaceTest.h"

#include <fmt/format.h>

#include "framework/Service.h"
#include "support/Pointer.h"

namespace tumble {
namespace {

// 0 for no name.
template <class Kinds>
int IdOf(const Kinds& kinds, const std::string& name) {
  // Any name but the empty one must match an entry exactly, since the result is used unchecked.
  return name.empty() ? 0 : kinds.FindFirst([&](const auto& kind) { return kind.Name == name; })->Id;
}

}  // namespace

void RaceTest::SetUp() {
  ASSERT_TRUE(Boot());
  // The first row has move and rotate speed 0. The second moves at 7 with a snow limit of 8.
  SetTable(Masters().Npc,
           R"("id", "research_min_snow_count", "research_max_snow_count", "limit_snow_count", "move_speed",
              "rotate_speed", "snow_increase_distance")",
           "[1, 5, 5, 5, 0, 0, 1000], [2, 6, 8, 8, 7, 12, 2]");
}

// Runs at every launch, so `_ads` follows the mediation of the current game.
void RaceTest::SwapServices(Platform& platform) { _ads = FakeAdMediation::Install(platform); }

void RaceTest::SetStage(const Stage& stage) {
  GameMasterModel& masters = Masters();
  std::vector<std::string> rows;
  for (const Row& row : stage.Rows) {
    // `rows` grows as it is read, so ids run 1, 2, 3. The default row becomes [1, 1, id of
    // "Medium", id of "Bridge", 0, 0], its flag printed as a digit.
    rows.push_back(fmt::format("[{}, 1, {}, {}, {}, {:d}]", rows.size() + 1, IdOf(masters.Field, row.Field),
                               IdOf(masters.Gimmick, row.Gimmick),
                               IdOf(masters.AfterGimmick, row.AfterGimmick), row.HasFlag));
  }
  SetTable(masters.StageContent,
           R"("id", "stage_id", "field_id", "gimmick_id", "after_gimmick_id", "is_show_ads_flag")",
           fmt::to_string(fmt::join(rows, ", ")));
  // HasBonus is written as a number, so goal_gimmick_id is 1 or 0.
  SetTable(masters.Stage, R"("id", "npc_id_list", "goal_gimmick_id")",
           fmt::format(R"([1, "{}", {:d}])", stage.Racers, stage.HasBonus));
  SetTable(masters.StageOrder, R"("id", "stage_id", "coin", "normal_skin_parameter")", "[1, 1, 100, 1]");
  Service::Stage()->ResetNowStage();
}

void RaceTest::Reload() {
  // SteerUntil leaves the finger down, so it is lifted before the scene changes.
  _finger.Lift();
  Scenes::Load(GlobalSceneName::InGame);
  RunFrames(2);
}

void RaceTest::StartRace(const Stage& stage) {
  SetStage(stage);
  Reload();
  Pointer::Click("StartBtn");
  RunFrames();
}

void RaceTest::PutAtEntry(CharacterPresenter& racer, int snow) {
  racer.Model().SetSnowCount(snow);
  // The game goes on for 12 frames here, in which the racer may move, so its place and rotation
  // are set afterwards.
  RunSeconds(0.4f);
  racer.GetNode().SetPosition(racer.Model().CurrentGimmick->StartTransform->Position());
  racer.GetNode().SetRotation(NoRotation);
  RunFrames();
}

testing::AssertionResult RaceTest::SteerUntil(Vec2 direction, const std::function<bool()>& condition) {
  // The finger keeps steering after the return, on success and on failure, until it is steered
  // elsewhere or lifted.
  _finger.Steer(direction);
  return RunUntil(condition, 20);
}

}  // namespace tumble
