#pragma once

#include <cstdint>

namespace tumble {

// The game's own time, which moves once a frame and follows the time scale.
class GameTime {
 public:
  // After a stall the game goes on as if no more than this had passed.
  static constexpr float MaxDelta = 0.1f;

  // Scaled seconds of this frame, and since the start.
  static float Delta();
  static double Now();
  // Seconds of this frame whatever the scale, for what must go on while the game stands still.
  static float UnscaledDelta();
  static int64_t Frame();
  // Forgives the rounding of summed frame times, so that thirty frames of 1/30 s make a second.
  static bool HasReached(double moment);

  // A new scale holds from the next frame on.
  static float Scale();
  static void SetScale(float scale);

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  static void BeginFrame(float realSeconds);
};

}  // namespace tumble
