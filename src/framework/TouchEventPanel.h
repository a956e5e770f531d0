#pragma once

#include <functional>

#include "engine/ui/PointerHandler.h"

namespace tumble {

// Passes the presses, drags and releases on its rectangle to callbacks, unless it is locked.
class TouchEventPanel : public PointerHandler {
 public:
  using Callback = std::function<void(const PointerEvent&)>;

  void OnPointerDown(const PointerEvent& event) override { Pass(BeganEvent, event); }
  void OnPointerMove(const PointerEvent& event) override { Pass(MoveEvent, event); }
  void OnPointerUp(const PointerEvent& event) override { Pass(EndEvent, event); }

  Callback BeganEvent;
  Callback MoveEvent;
  Callback EndEvent;
  bool IsLock = false;

 private:
  void Pass(const Callback& callback, const PointerEvent& event) const {
    if (callback && !IsLock) callback(event);
  }
};

}  // namespace tumble
