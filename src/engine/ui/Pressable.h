#pragma once

#include "engine/ui/PointerHandler.h"

namespace tumble {

// A control that is clicked: pressed and released with nothing over it. Its node, with all below it, sinks
// while it is held and turns grey while it is not "interactable".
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
  float _pressedScale = 0.95f;
  bool _greysOut = true;
  bool _isHeld = false;
};

}  // namespace tumble
