#pragma once

#include "engine/core/Input.h"
#include "engine/ui/Widget.h"

namespace tumble {

// Positions are in pixels from the bottom left of the screen.
struct PointerEvent {
  int PointerId = 0;
  Vec2 Position{0};
  // How far the pointer has moved since the event before.
  Vec2 Delta{0};
};

// A widget that takes the pointer over its node's rectangle, so that nothing behind it does. The one that is
// pressed gets that pointer's events until the release, wherever it goes, and no other pointer's meanwhile.
class PointerHandler : public Widget {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // The press ends without a release: the touch was lost, a list took it over or the widget was hidden.
  virtual void OnPointerCancel() {}

  // Whether it takes a press over from the handlers below its node once that press becomes a drag, and gets
  // the turns of the wheel over them.
  virtual bool Scrolls() const { return false; }
  virtual void OnWheel(float /*notches*/) {}

 protected:
  Vec2 ToLocal(Vec2 screen) const { return Placement::Of(GetNode()).ToLocal(screen); }
  // The event's movement in canvas units.
  Vec2 Movement(const PointerEvent& event) const {
    return event.Delta / Placement::Of(GetNode()).PixelsPerUnit;
  }
};

// Takes the pointer and does nothing with it. Give one to whatever covers other controls.
//
//   "Blocker": {}
class Blocker : public PointerHandler {};

}  // namespace tumble
