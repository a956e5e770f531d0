#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace tumble {

// The simulated player's one finger. All that it does reaches the game as pointer events, with the next
// frame. Points are in pixels.
class Finger {
 public:
  void Tap(Vec2 point);
  // Comes down at the point, or slides there if it is down already.
  void Hold(Vec2 point);
  void Lift();
  int LiftCount() const { return _liftCount; }

  // Whether the joystick is there, with nothing over it.
  static bool CanSteer();
  // Holds the joystick that way; zero lets go of it.
  void Steer(Vec2 direction);

 private:
  std::optional<Vec2> _heldAt;
  int _liftCount = 0;
};

}  // namespace tumble
