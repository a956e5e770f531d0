#pragma once

#include "engine/scene/Component.h"

namespace tumble {

// Lets a part of a house ad float or turn. Unlike a tween it goes on while the game stands still.
//
//   "HouseAdMotion": { "float": 10, "period": 3, "spin": -12 }
class HouseAdMotion : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  float _floatHeight = 0;
  float _period = 3;
  float _degreesPerSecond = 0;
  float _elapsed = 0;
};

}  // namespace tumble
