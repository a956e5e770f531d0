#pragma once

#include <vector>

#include "engine/ui/PointerHandler.h"

namespace tumble {

class TextField;

// Hands the frame's input events to the widgets.
class UiInput {
 public:
  // The handler that a press at this point of the screen would reach, or nothing.
  static PointerHandler* HitTest(Vec2 point);

  void Dispatch();
  // Gives a field the keyboard, ending the edit of the one that had it.
  void Focus(TextField* field);

 private:
  struct Press {
    int PointerId = 0;
    Ref<PointerHandler> Handler;
    Vec2 Start{0};
    Vec2 Last{0};
  };

  void Handle(const Touch& touch);
  void Handle(Key key);
  void Handle(const TypedText& typed);
  void Handle(const WheelTurn& turn);
  void Begin(const Touch& touch);
  void Move(Press& press, Vec2 position);
  bool IsPressed(const PointerHandler* handler) const;
  void DropHiddenPresses();

  std::vector<Press> _presses;
  Ref<TextField> _focus;
};

}  // namespace tumble
