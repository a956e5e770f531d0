/*
 * Sends analytics events through the started services and reads them back from the log in the data
 * directory, so a changed event text fails here. The first test covers the wording of the events,
 * the second which cleared levels reach the attribution service.
 */
#include "support/LoggedEvents.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

using AnalyticsServiceTest = ServicesTest;
using Texts = std::vector<std::string>;

TEST_F(AnalyticsServiceTest, WritesEventsWithTheirExactTexts) {
  StartServices();
  AnalyticsService& analytics = *Service::Analytics();
  analytics.SendStartEvent(10000);
  analytics.SendClearEvent(7);
  analytics.SendLoseEvent(123);
  analytics.SendInGameInter(12);
  analytics.SendPlayTime(12, 80);
  analytics.SendGimmickCount(12, 3);
  analytics.SendInterType(InterType::HomeLeave);
  analytics.SendRewardType(RewardType::SkipLevel);
  analytics.SendResultStage(5, ResultType::Retry);
  analytics.SendPlayCountEvent();
  analytics.SendPlayCountEvent();
  analytics.SendStartUpCountEvent();
  analytics.SendEvent("Score", "points", "42");

  // Most numbers are padded to four digits, so 7 becomes 0007, while 10000 keeps its five and the
  // 80 seconds stay bare. Each play count event carries the next number.
  EXPECT_EQ(LoggedEvents(_dataDirectory.Path()),
            (Texts{"Start:10000", "Clear:0007", "Lose:0123", "InGameInter:0012", "PlayTime0012:80s",
                   "Gimmick0012:0003", "Inter:HomeLeave", "Reward:SkipLevel", "Retry:0005",
                   "InGame_PlayCount_1", "InGame_PlayCount_2", "OutGame_StartUpCount_1", "Score"}));
  EXPECT_EQ(LoggedEvents(_dataDirectory.Path(), "value").back(), "42");
}

TEST_F(AnalyticsServiceTest, AttributionHearsOfListedLevelsAndOfMultiplesOfTheInterval) {
  StartServices();
  SetTable(Masters().TenjinEvent, R"("id", "order_id")", "[1, 3]");
  // Only level 3 is in the table. Interval 0 adds no multiples; interval 5 adds 5 and 10. The log
  // keeps both passes, hence four events.
  for (const float interval : {0.0f, 5.0f}) {
    SetParameters({{"interval_tenjin_clear_event", interval}});
    for (int level = 1; level <= 11; ++level) Service::Analytics()->SendTenjinClearEvent(level);
  }
  EXPECT_EQ(LoggedEvents(_dataDirectory.Path()),
            (Texts{"Stage_Clear_3", "Stage_Clear_3", "Stage_Clear_5", "Stage_Clear_10"}));
  EXPECT_EQ(LoggedEvents(_dataDirectory.Path(), "service"), Texts(4, "attribution"));
}

}  // namespace
}  // namespace tumble
