/*
 * Splits a zoneless date-time into calendar and clock fields, and makes such a date-time from the
 * platform's clock and zone offset.
 */
#include "framework/DateTime.h"

#include "platform/Platform.h"

namespace tumble {

using namespace std::chrono;

DateParts DateParts::Of(DateTime dateTime) {
  // Rounding down, not towards zero, keeps the time of day non-negative before 1970: one hour
  // before the epoch gives 31 December 1969 and 23:00.
  const auto midnight = floor<days>(dateTime);
  const year_month_day date(midnight);
  const hh_mm_ss time(floor<seconds>(dateTime - midnight));
  return {.Year = static_cast<int>(date.year()),
          .Month = static_cast<int>(static_cast<unsigned>(date.month())),
          .Day = static_cast<int>(static_cast<unsigned>(date.day())),
          .Hour = static_cast<int>(time.hours().count()),
          .Minute = static_cast<int>(time.minutes().count()),
          .Second = static_cast<int>(time.seconds().count())};
}

DateTime LocalNow() {
  const WallClock& clock = *Platform::Current().Clock;
  const auto now = floor<DateTime::duration>(clock.Now());
  // The offset is asked for this very moment, since a zone's offset can change during the year.
  return DateTime(now.time_since_epoch() + clock.ZoneOffset(floor<seconds>(now)));
}

}  // namespace tumble
