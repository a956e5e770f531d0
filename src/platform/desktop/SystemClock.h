#pragma once

#include "platform/WallClock.h"

namespace tumble {

// The real time, in the zone that TZ or the system names.
class SystemClock : public WallClock {
 public:
  Moment Now() const override { return std::chrono::system_clock::now(); }
  std::chrono::seconds ZoneOffset(std::chrono::sys_seconds moment) const override;
};

// For tools and tests: starts at the real time and moves only with the frames, however fast they are run.
class SimulatedClock : public SystemClock {
 public:
  Moment Now() const override { return _now; }
  void Advance(float seconds) override;

 private:
  // Starting on a whole second makes the seconds tick in the same frames in every run.
  Moment _now = std::chrono::floor<std::chrono::seconds>(SystemClock::Now());
};

}  // namespace tumble
