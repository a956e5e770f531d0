#pragma once

namespace tumble {

enum class Style {
  // Plays like someone who has understood the game: sensibly, a little late, and not always best.
  Good,
  // Starts each race and then keeps its hands off.
  Idle,
  // Steers anywhere and taps anything.
  Random,
  // Holds the stick straight ahead from the start to the finish, as someone does who has not yet found out
  // why
  // the ball grows.
  Forward
};

}  // namespace tumble
