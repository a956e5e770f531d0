#pragma once

#include <cmath>
#include <utility>

#include "engine/core/GameTime.h"

namespace tumble {

// The share of the way that is covered in this frame by something that closes in at `rate` a second.
// Scrolling goes on while the game stands still.
inline float ApproachShare(float rate) { return 1 - std::exp(-rate * GameTime::UnscaledDelta()); }

// The speed of a drag over its last few frames, so that a flick carries on and a finger that rested does not.
class Momentum {
 public:
  void Add(float distance) { _moved += distance; }

  // Once in every frame of the drag, and once more at its release.
  void Measure() {
    if (GameTime::UnscaledDelta() <= 0) return;
    Speed = std::lerp(Speed, std::exchange(_moved, 0) / GameTime::UnscaledDelta(), ApproachShare(Response));
  }

  float Speed = 0;

 private:
  static constexpr float Response = 20;

  float _moved = 0;
};

}  // namespace tumble
