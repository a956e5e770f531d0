#include "engine/core/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/core/GameTime.h"

namespace tumble {

float FramePacer::WaitForFrame() {
  std::this_thread::sleep_until(_due);
  const auto now = Clock::now();
  const std::chrono::duration<float> elapsed = now - _last;
  _last = now;
  // Counting from the planned moment keeps the rate exact; a late frame is not made up for.
  _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / GameTime::TargetFrameRate(), now);
  return elapsed.count();
}

}  // namespace tumble
