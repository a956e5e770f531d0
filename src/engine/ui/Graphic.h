#pragma once

#include "engine/motion/Animatable.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widget.h"

namespace tumble {

// A widget that draws something in a colour, which a file gives as "color". It lets the pointer through;
// see Blocker.
class Graphic : public Widget, public Animatable {
 public:
  float Alpha() const { return Tint.A; }
  void SetAlpha(float alpha) { Tint.A = alpha; }

  std::optional<AnimatedProperty> FindProperty(std::string_view name) override {
    if (name != "alpha") return std::nullopt;
    return AnimatedProperty{Vec4(Alpha()), [this](Vec4 value) { SetAlpha(value.x); }};
  }
  void Describe(Fields& fields) override { fields("color", Tint); }

  Color Tint = Colors::White;
};

}  // namespace tumble
