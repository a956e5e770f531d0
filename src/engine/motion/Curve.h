#pragma once

#include <optional>
#include <vector>

#include "engine/core/Data.h"
#include "engine/motion/Ease.h"

namespace tumble {

// A value over the normalised time of an animation state. In a file it is a list of keys in time order,
//
//   [[0, [0, 0, 0]], [0.5, [30, 0, 0]], [1, [0, 0, 0], "OutBack"]]
//
// or just the value, when it does not change. A value is a number, a list of up to four, or a colour code.
// The curve flows through its keys without overshooting; a key that names an ease is reached with that ease.
class Curve {
 public:
  Curve(const Data& data, bool loops);

  Vec4 At(float time) const;

 private:
  struct Key {
    float Time = 0;
    Vec4 Value{0};
    std::optional<Ease> Easing;
    Vec4 Slope{0};
  };

  void FindSlopes(bool loops);

  std::vector<Key> _keys;
};

}  // namespace tumble
