/*
 * Turns pointer events into a held state and a click, and lets Restyle change how the node is
 * placed and coloured from that state and `Interactable`. Sliding off the control only releases
 * its look; sliding back on holds it again.
 */
#include "engine/ui/Pressable.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiInput.h"

namespace tumble {

void Pressable::OnPointerMove(const PointerEvent& event) {
  _isHeld = Placement::Of(GetNode()).Covers(event.Position);
}

void Pressable::OnPointerUp(const PointerEvent& event) {
  _isHeld = false;
  if (Interactable && UiInput::HitTest(event.Position) == this) Click();
}

void Pressable::Restyle(Placement& placement) const {
  if (!Interactable) {
    if (_greysOut) placement.Saturation = 0;
    return;
  }
  if (!_isHeld) return;
  // Scaling is about the box's centre: this shift makes up for the shorter axes, so it must use
  // them unscaled.
  placement.Origin = placement.ToScreen(placement.Box.Center() * (1 - _pressedScale));
  placement.Axes *= _pressedScale;
  // The sink follows the scale: 6 units at a scale of 0.9 sink 5.4.
  const Vec2 down = placement.Axes * Vec2(0, -_pressedSink);
  placement.Origin += down;
  placement.Sunk += down;
  placement.Shade.R *= _pressedTint.R;
  placement.Shade.G *= _pressedTint.G;
  placement.Shade.B *= _pressedTint.B;
}

void Pressable::Describe(Fields& fields) {
  fields("interactable", Interactable);
  fields("pressed_sink", _pressedSink);
  fields("pressed_tint", _pressedTint);
  fields("pressed_scale", _pressedScale);
  fields("grey_out", _greysOut);
}

}  // namespace tumble
