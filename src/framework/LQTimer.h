#pragma once

#include <utility>

#include "engine/core/GameTime.h"
#include "framework/DateTime.h"

namespace tumble {

// A lap timer over game time.
class LQTimer {
 public:
  void Start() {
    ApplicationLaunchRealTime = LocalNow();
    CurrentGameTime = static_cast<float>(GameTime::Now());
  }

  // The seconds since the start or the last call.
  float GetElapsedGameTime() {
    const auto now = static_cast<float>(GameTime::Now());
    return now - std::exchange(CurrentGameTime, now);
  }

  DateTime ApplicationLaunchRealTime;
  float CurrentGameTime = 0;
};

}  // namespace tumble
