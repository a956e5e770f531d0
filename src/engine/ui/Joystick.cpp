/*
 * Turns a drag into a tilt of at most length 1; each handler ends in Show, which stores the state
 * and moves both nodes.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/Fields.h"

namespace tumble {

void Joystick::OnPointerDown(const PointerEvent& event) {
  // Measured while the base is at rest, where the last cancel left it.
  _rest = ToLocal(Placement::Of(*_base).Origin);
  Show(ToLocal(event.Position), Vec2(0));
}

void Joystick::OnPointerMove(const PointerEvent& event) {
  const Vec2 finger = ToLocal(event.Position);
  Vec2 tilt = (finger - _center) / _range;
  if (glm::length(tilt) > 1) tilt = glm::normalize(tilt);
  // Within range this leaves the center unchanged. With range 80, a finger 200 away gives tilt 1
  // and pulls the center along to 120.
  Show(finger - tilt * _range, tilt);
}

void Joystick::OnPointerCancel() { Show(_rest, Vec2(0)); }

void Joystick::Show(Vec2 center, Vec2 tilt) {
  _center = center;
  _tilt = tilt;
  if (_base) _base->SetLocalPosition(Vec3(center - _rest, 0));
  if (_knob) _knob->SetLocalPosition(Vec3(tilt * _range, 0));
}

void Joystick::Describe(Fields& fields) {
  fields("base", _base);
  fields("knob", _knob);
  fields("range", _range);
  fields("dead_zone", _deadZone);
}

}  // namespace tumble
