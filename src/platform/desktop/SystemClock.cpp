#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace tumble {

std::chrono::seconds SystemClock::ZoneOffset(std::chrono::sys_seconds moment) const {
  const std::time_t time = moment.time_since_epoch().count();
  std::tm local{};
  // Unlike localtime, localtime_r need not notice that the zone has changed.
  tzset();
  localtime_r(&time, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

void SimulatedClock::Advance(float seconds) {
  _now += std::chrono::round<Moment::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace tumble
