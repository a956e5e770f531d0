#include "autoplay/Finger.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiInput.h"

namespace tumble {
namespace {

// As shares of the screen. The reach is within the stick's range, so that its base stays where it is.
const Vec2 StickPlace{0.5f, 0.2f};
constexpr float StickReach = 0.035f;

}  // namespace

void Finger::Tap(Vec2 point) {
  Lift();
  Hold(point);
  Lift();
}

void Finger::Hold(Vec2 point) {
  Input::Post(Touch{.Phase = _heldAt ? TouchPhase::Moved : TouchPhase::Began, .Position = point});
  _heldAt = point;
}

void Finger::Lift() {
  if (!_heldAt) return;
  Input::Post(Touch{.Phase = TouchPhase::Ended, .Position = *_heldAt});
  _heldAt.reset();
  ++_liftCount;
}

bool Finger::CanSteer() { return dynamic_cast<Joystick*>(UiInput::HitTest(Screen::Size() * StickPlace)); }

void Finger::Steer(Vec2 direction) {
  if (direction == Vec2(0)) return Lift();
  const Vec2 center = Screen::Size() * StickPlace;
  if (!_heldAt) Hold(center);
  Hold(center + direction * (Screen::Size().y * StickReach));
}

}  // namespace tumble
