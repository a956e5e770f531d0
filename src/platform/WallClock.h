#pragma once

#include <chrono>

namespace tumble {

// The device's date and time of day.
class WallClock {
 public:
  using Moment = std::chrono::system_clock::time_point;

  virtual ~WallClock() = default;

  virtual Moment Now() const = 0;
  // How far the device's time zone is ahead of universal time at that moment.
  virtual std::chrono::seconds ZoneOffset(std::chrono::sys_seconds moment) const = 0;
  // Told of every frame, for a clock that does not move by itself.
  virtual void Advance(float /*seconds*/) {}
};

}  // namespace tumble
