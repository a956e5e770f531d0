#pragma once

#include "engine/motion/Animatable.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widget.h"

namespace tumble {

// Fades its node together with all below it. What is faded out still takes the pointer.
//
//   "Group": { "alpha": 0.5 }
class Group : public Widget, public Animatable {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

  std::optional<AnimatedProperty> FindProperty(std::string_view name) override {
    if (name != "alpha") return std::nullopt;
    return AnimatedProperty{Vec4(Alpha()), [this](Vec4 value) { SetAlpha(value.x); }};
  }
  void Restyle(Placement& placement) const override { placement.Tint.A *= _alpha; }
  void Describe(Fields& fields) override { fields("alpha", _alpha); }

 private:
  float _alpha = 1;
};

}  // namespace tumble
