#pragma once

#include "engine/ui/PointerHandler.h"

namespace tumble {

// A control that is clicked: pressed and released with nothing over it. While it is held, its node, with all
// below it, sinks a little and its images darken in their own colours; while it is not "interactable" it is
// grey, so that the two never look alike.
//
//   "Button": { "pressed_sink": 6, "pressed_tint": "#D6D6D6", "pressed_scale": 1, "grey_out": true }
class Pressable : public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { _isHeld = true; }
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerCancel() override { _isHeld = false; }

  void Restyle(Placement& placement) const override;
  void Describe(Fields& fields) override;

  bool Interactable = true;

 protected:
  virtual void Click() = 0;

 private:
  // In the node's units.
  float _pressedSink = 6;
  // Multiplies the colours, so that a saturated face keeps its hue.
  Color _pressedTint = Color::FromBytes(0xD6, 0xD6, 0xD6);
  float _pressedScale = 1;
  bool _greysOut = true;
  bool _isHeld = false;
};

}  // namespace tumble
