#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace tumble {

// A value that an animation file can key. It has up to four numbers; a colour is r, g, b, a.
struct AnimatedProperty {
  // What it returns to in a state that does not key it.
  Vec4 Rest{0};
  std::function<void(Vec4)> Set;
};

// A component that offers properties of its own to the Animator, beside its node's pose.
class Animatable {
 public:
  virtual std::optional<AnimatedProperty> FindProperty(std::string_view name) = 0;

 protected:
  ~Animatable() = default;
};

}  // namespace tumble
