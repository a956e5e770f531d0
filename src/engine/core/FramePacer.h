#pragma once

#include <chrono>

namespace tumble {

// Holds a real-time loop to the target frame rate by sleeping.
class FramePacer {
 public:
  // Sleeps until the next frame is due and returns the real seconds since the last one.
  float WaitForFrame();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point _last = Clock::now();
  Clock::time_point _due = _last;
};

}  // namespace tumble
