/*
 * Checks which stage a level gets, both inside the plan and past it, and how play time is
 * reported. Random choices are tested by drawing 200 times and comparing the set of ids, which
 * shows missing stages as well as unwanted ones. StartWithPlan sets the tables up anew for each
 * case.
 */
#include <set>

#include "services/PlayerRecord.h"
#include "support/LoggedEvents.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

class StageServiceTest : public ServicesTest {
 protected:
  // Stage 10 is planned twice, stage 50 never, and level 6 names a stage that does not exist.
  void StartWithPlan(const std::map<std::string, float>& parameters) {
    StartServices();
    SetParameters(parameters);
    SetTable(Masters().Stage, R"("id")", "[10], [20], [30], [40], [50]");
    SetTable(Masters().StageOrder, R"("id", "stage_id")",
             "[1, 10], [2, 20], [3, 30], [4, 40], [5, 10], [6, 99]");
  }

  static std::set<int> StagesDrawnFor(int level) {
    // The player's own level is set along with the one asked for, so that the two agree during the
    // draws.
    PlayerRecord().CurrentStageNum = level;
    const StageService& stages = *Service::Stage();
    std::set<int> ids;
    for (int i = 0; i < 200; ++i) {
      ids.insert(stages.GetUnlockStageDTOByOrder(*stages.GetStageOrderDTOByPlayerStageNum(level))->Id);
    }
    return ids;
  }
};

TEST_F(StageServiceTest, FollowsThePlanAndMakesOrdersUpPastIt) {
  StartWithPlan({{"random_release_mix_stage_order", 2},
                 {"random_order_coin", 149.9f},
                 {"random_order_normal_skin_parameter", 4},
                 {"random_order_start_ad", 1}});
  EXPECT_EQ(StagesDrawnFor(5), std::set({10}));
  // Level 6 names stage 99, which does not exist, so it draws like a level past the plan. The pool
  // is what the plan brings after level 2: 30 and 40. Stage 10 stays out although level 5 repeats
  // it, and 50 because it is not planned.
  EXPECT_EQ(StagesDrawnFor(6), std::set({30, 40}));
  EXPECT_EQ(StagesDrawnFor(7), std::set({30, 40}));

  const auto order = Service::Stage()->GetStageOrderDTOByPlayerStageNum(7);
  EXPECT_EQ(order->Id, 7);
  // The fraction is cut off, not rounded: 149.9 pays 149.
  EXPECT_EQ(order->Coin, 149);
  EXPECT_EQ(order->NormalSkinParameter, 4);
  EXPECT_EQ(order->IsShowAds, 1);
  EXPECT_EQ(order->IsShowStartAds, 1);
}

TEST_F(StageServiceTest, AvoidsRecentStagesAsLongAsThatLeavesOne) {
  const struct {
    float MixAfterLevel, QueueCount;
    std::vector<int> Played;
    std::set<int> Drawn;
  } cases[] = {{1, 0, {20, 30}, {20, 40}},
               {1, 1, {20, 30, 40}, {20}},
               {1, -1, {20, 30}, {20, 40}},
               {1, 2, {20, 30, 40}, {20, 30, 40}},
               {9, 2, {20}, {10, 20, 30, 40, 50}}};
  // A count of n bars the last n + 1 stages played, and -1 acts like 0. With 1, stages 30 and 40
  // are barred and 20 remains; with 2, all three would be, so the whole pool is open again. Mixing
  // after level 9 finds no planned stage, so every stage may come, even the one just played.
  for (const auto& row : cases) {
    StartWithPlan({{"random_release_mix_stage_order", row.MixAfterLevel},
                   {"random_stage_queue_count", row.QueueCount}});
    for (const int id : row.Played) Service::Stage()->SetStageQueue(*Masters().Stage.FindById(id));
    EXPECT_EQ(StagesDrawnFor(7), row.Drawn) << "case " << &row - cases;
  }

  SetTable(Masters().Stage, R"("id")", "");
  EXPECT_FALSE(Service::Stage()->GetUnlockStageDTOByOrder(*Masters().StageOrder.Value()));
}

TEST_F(StageServiceTest, ReportsPlayTimeInStepsOfTwentySeconds) {
  StartServices();
  // Play time is rounded down to a multiple of 20, so 59 seconds are reported as 40.
  for (const float seconds : {19.0f, 59.0f, 60.0f}) {
    Service::Stage()->SetStartTime();
    Platform::Current().Clock->Advance(seconds);
    Service::Stage()->SetPlayTime();
  }
  EXPECT_EQ(LoggedEvents(_dataDirectory.Path()),
            (std::vector<std::string>{"PlayTime0001:0s", "PlayTime0001:40s", "PlayTime0001:60s"}));
}

}  // namespace
}  // namespace tumble
