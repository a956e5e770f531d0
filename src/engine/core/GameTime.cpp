/*
 * Holds the frame clock in one engine-wide TimeState. BeginFrame advances it once a frame; until
 * the next call all readers see the same times.
 */
#include "engine/core/GameTime.h"

#include <algorithm>

#include "engine/core/Systems.h"

namespace tumble {
namespace {

constexpr double Tolerance = 1e-4;

struct TimeState {
  float Delta = 0;
  float UnscaledDelta = 0;
  double Now = 0;
  int64_t Frame = 0;
  float Scale = 1;
  int TargetFrameRate = 60;
};

TimeState& State() { return System<TimeState>(); }

}  // namespace

float GameTime::Delta() { return State().Delta; }
double GameTime::Now() { return State().Now; }
float GameTime::UnscaledDelta() { return State().UnscaledDelta; }
int64_t GameTime::Frame() { return State().Frame; }
bool GameTime::HasReached(double moment) { return Now() + Tolerance >= moment; }
float GameTime::Scale() { return State().Scale; }
// A negative scale counts as 0, so game time never runs backwards.
void GameTime::SetScale(float scale) { State().Scale = std::max(scale, 0.0f); }
int GameTime::TargetFrameRate() { return State().TargetFrameRate; }
void GameTime::SetTargetFrameRate(int framesPerSecond) { State().TargetFrameRate = framesPerSecond; }

void GameTime::BeginFrame(float realSeconds) {
  TimeState& state = State();
  state.UnscaledDelta = std::clamp(realSeconds, 0.0f, MaxDelta);
  // The scale applies after the limit: a stall of 0.25 s at scale 2 gives 0.1 unscaled and 0.2
  // scaled seconds.
  state.Delta = state.UnscaledDelta * state.Scale;
  state.Now += state.Delta;
  ++state.Frame;
}

}  // namespace tumble
