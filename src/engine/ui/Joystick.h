#pragma once

#include "engine/ui/PointerHandler.h"

namespace tumble {

// A floating stick. Its node is the area that takes the finger. The base, a child, rests where its Rect puts
// it, jumps to the finger, and is pulled along when the finger goes out of range; the knob is the base's
// child.
//
//   "Joystick": { "base": "Base", "knob": "Knob", "range": 80, "dead_zone": 0.1 }
class Joystick : public PointerHandler {
 public:
  // x to the right and y up, at most 1 long. Zero when released or within the dead zone.
  Vec2 Direction() const { return glm::length(_tilt) > _deadZone ? _tilt : Vec2(0); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { OnPointerCancel(); }
  void OnPointerCancel() override;

  void Describe(Fields& fields) override;

 private:
  void OnDisable() override { OnPointerCancel(); }
  void Show(Vec2 center, Vec2 tilt);

  Ref<Node> _base;
  Ref<Node> _knob;
  float _range = 80;
  float _deadZone = 0.1f;
  // In this node's units.
  Vec2 _rest{0};
  Vec2 _center{0};
  Vec2 _tilt{0};
};

}  // namespace tumble
