#include "engine/ui/Pressable.h"

#include "engine/scene/Fields.h"
#include "engine/ui/UiInput.h"

namespace tumble {
namespace {

constexpr float PressedBrightness = 0.86f;

}  // namespace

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
  } else if (_isHeld) {
    placement.Origin = placement.ToScreen(placement.Box.Center() * (1 - _pressedScale));
    placement.Axes *= _pressedScale;
    placement.Tint.R *= PressedBrightness;
    placement.Tint.G *= PressedBrightness;
    placement.Tint.B *= PressedBrightness;
  }
}

void Pressable::Describe(Fields& fields) {
  fields("interactable", Interactable);
  fields("pressed_scale", _pressedScale);
  fields("grey_out", _greysOut);
}

}  // namespace tumble
