#pragma once

#include <chrono>
#include <cstdint>

namespace tumble {

// A calendar date and time of day without a zone, in steps of 100 ns.
using DateTime = std::chrono::local_time<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>;

// A date-time as a calendar and a clock show it.
struct DateParts {
  static DateParts Of(DateTime dateTime);

  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// What the device's clock shows.
DateTime LocalNow();

}  // namespace tumble
