/*
 * Checks how the framework tells, reads and writes time. Most tests call SetClock to pick a zone
 * and stop the game's clock at a chosen second, then compare the helpers' results with sums built
 * from NewYear, Hour and Day. The last test leaves the game's own simulated clock in place and
 * moves it by running frames. Where the helpers speak of local seconds, these are universal
 * seconds shifted by the offset of the zone.
 */
#include "framework/LQTimeUtil.h"
#include "framework/LQTimer.h"
#include "framework/LQUtil.h"
#include "platform/desktop/SystemClock.h"
#include "support/GameTest.h"

namespace tumble {
namespace {

// 2024-01-01 00:00:00, a Monday.
constexpr int64_t NewYear = 1'704'067'200;
constexpr int64_t Hour = 3600;
constexpr int64_t Day = 24 * Hour;

// Stands still at one moment, so that a test can sit exactly on the last second before a change,
// however long it runs.
struct StoppedClock : SystemClock {
  explicit StoppedClock(int64_t universalTime) : At(std::chrono::seconds(universalTime)) {}
  Moment Now() const override { return At; }

  Moment At;
};

class TimeTest : public GameTest {
 protected:
  TimeTest() { StartEmpty(); }

  // May be called repeatedly in one test; each call replaces the zone and the clock of the running
  // game.
  void SetClock(const std::string& zone, int64_t universalTime) {
    _zone.Set(zone);
    _game->Services().Clock = std::make_unique<StoppedClock>(universalTime);
  }
};

TEST_F(TimeTest, CountsLocalSecondsInEveryZone) {
  // The 182 days of the leap year's first half lead to 1 July, when Berlin keeps summer time, two
  // hours ahead.
  constexpr int64_t July = NewYear + 182 * Day;
  const struct {
    const char* Zone;
    int64_t Universal, Local;
  } cases[] = {{"Asia/Tokyo", NewYear, NewYear + 9 * Hour},
               {"America/New_York", NewYear + 14 * Hour, NewYear + 9 * Hour},
               {"Europe/Berlin", July, July + 2 * Hour}};
  for (const auto& [zone, universal, local] : cases) {
    SetClock(zone, universal);
    EXPECT_EQ(LQTimeUtil::GetNow(), local) << zone;
    // GetLocalDateTime applies the zone itself, while GetDateTime takes seconds that are already
    // shifted; both must name the same moment.
    EXPECT_EQ(LQTimeUtil::GetLocalDateTime(universal), LQTimeUtil::GetDateTime(local)) << zone;
  }

  SetClock("Europe/Berlin", NewYear);
  // Once the server's time is known, the result is that time plus nine hours, although Berlin is
  // only one hour ahead. The fraction is cut off, so 5.9 counts as 5.
  LQTimeUtil::InitDiffTimeFromServer(NewYear + 5.9);
  EXPECT_EQ(LQTimeUtil::GetNow(), NewYear + 9 * Hour + 5);
}

TEST_F(TimeTest, TheDayChangesAtFour) {
  // One second before four, Monday still counts as Sunday, day 0, and the next change is today's.
  // At four sharp it is tomorrow's.
  SetClock("UTC", NewYear + 4 * Hour - 1);
  EXPECT_EQ(LQUtil::GetNextDate(), NewYear + 4 * Hour);
  EXPECT_EQ(LQTimeUtil::GetNowWeek(), 0);

  SetClock("UTC", NewYear + 4 * Hour);
  EXPECT_EQ(LQUtil::GetNextDate(), NewYear + Day + 4 * Hour);
  EXPECT_EQ(LQTimeUtil::GetNowWeek(), 1);
  EXPECT_EQ(LQTimeUtil::GetNowDay(), NewYear / Day);
}

TEST_F(TimeTest, ReadsMasterDatesAndTerms) {
  // 4 minutes and 5 seconds are the 245. Month, day and hour may have one digit, but minutes and
  // seconds need two, as the bad texts show.
  EXPECT_EQ(LQTimeUtil::ConvertStringToDate("2024-1-2 3:04:05"), NewYear + Day + 3 * Hour + 245);
  for (const char* bad : {"", "2024-1-1", "2023-2-29 0:00:00", "2024-1-1 24:00:00", "2024-1-1 0:0:00",
                          "24-1-1 0:00:00", "2024-1-1 0:00:00Z", "2024/1/1 0:00:00"}) {
    EXPECT_FALSE(LQTimeUtil::ParseMasterDateTime(bad)) << bad;
  }

  const char* date = "2024-1-1 0:00:00";
  const auto at = LQTimeUtil::GetDateTime;
  // Both ends belong to the term, so one that starts and ends at the same second still contains
  // it. "none" leaves its end open, and any other text that is no date gives no answer at all.
  EXPECT_EQ(LQTimeUtil::IsDurgingTerm(date, date, at(NewYear)), true);
  EXPECT_EQ(LQTimeUtil::IsDurgingTerm(date, "none", at(NewYear - 1)), false);
  EXPECT_EQ(LQTimeUtil::IsDurgingTerm("none", date, at(NewYear + 1)), false);
  EXPECT_EQ(LQTimeUtil::IsDurgingTerm("none", "none"), true);
  EXPECT_EQ(LQTimeUtil::IsDurgingTerm("soon", "none"), std::nullopt);
  EXPECT_EQ(LQTimeUtil::IsFutureDateTime(date, NewYear), false);
}

TEST_F(TimeTest, WritesTimesAsTexts) {
  SetClock("UTC", NewYear);
  EXPECT_EQ(LQUtil::GetTimeStampUrl("a/b.zip"), "a/b.zip?t=1704067200");
  EXPECT_EQ(LQUtil::GetTimeStampUrl("a/b.zip?x=1"), "a/b.zip?x=1&t=1704067200");
  // 359 seconds are 5:59, and the started minute is cut off. The Japanese text below rounds up
  // instead: 61 seconds become 2 minutes.
  EXPECT_EQ(LQTimeUtil::GetTimeStrWithoutSeconds(NewYear + Day + 9 * Hour + 359), "01/02 09:05");
  EXPECT_EQ(LQTimeUtil::GetTimeStrWithoutSeconds(INT64_MAX), "12/31 23:59");
  EXPECT_EQ(LQTimeUtil::GetTimeStrWithJapnanese(Day + Hour + 61), "1日1時間2分");
  EXPECT_EQ(LQUtil::GetArrangeTermStr("2024-4-1 9:30:00"), "2024/4/1 9:30");
  // Minutes do not roll over into hours: 6000 seconds stay 100 minutes.
  for (const auto& [seconds, text] :
       {std::pair{59, "00:59"}, {125, "02:05"}, {6000, "100:00"}, {-5, "00:-05"}}) {
    EXPECT_EQ(LQUtil::ConvertSecondToTimeString(seconds), text);
  }
}

TEST_F(TimeTest, TheSimulatedClockFollowsTheFramesAlsoAcrossRestarts) {
  const int64_t start = LQTimeUtil::GetNow();
  LQTimer timer;
  timer.Start();
  RunSeconds(100);
  EXPECT_NEAR(timer.GetElapsedGameTime(), 100, 0.01);
  // Reading the timer also restarts it, so a second reading in the same frame finds nothing
  // elapsed.
  EXPECT_EQ(timer.GetElapsedGameTime(), 0);

  // The restarted game takes up its clock where the last one left it.
  StartEmpty();
  EXPECT_EQ(LQTimeUtil::GetNow(), start + 100);
}

}  // namespace
}  // namespace tumble
