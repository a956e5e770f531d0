#include "framework/SafeAreaBounds.h"

#include "engine/core/Screen.h"

namespace tumble {

namespace {

// The top row of controls keeps a margin of its own, so it may reach this many pixels into the notch's band.
constexpr float TopAllowance = 41;

}  // namespace

void SafeAreaBounds::OnCreate() {
  target = GetNode().Get<Rect>();
  if (target) ApplySafeArea();
}

void SafeAreaBounds::ApplySafeArea() {
  const Area safe = Screen::SafeArea();
  const Vec2 min = safe.Min / Screen::Size();
  const Vec2 max = (safe.Max + Vec2(0, TopAllowance)) / Screen::Size();
  target->Anchor = {glm::clamp(target->Anchor.Min, min, max), glm::clamp(target->Anchor.Max, min, max)};
}

}  // namespace tumble
