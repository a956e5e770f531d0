#pragma once

#include "engine/scene/Component.h"
#include "framework/Globals.h"

namespace tumble {

// Makes the canvas on its node match the screen's height when the screen is wider than the design. It decides
// once, so it suits a screen of a fixed size; a canvas without a "match" follows a window by itself.
class WideScreenResize : public Component {
 public:
  float WideScreenJudgeRate = GlobalParameter::ScreenSize.y / GlobalParameter::ScreenSize.x;

 private:
  void OnCreate() override;
};

}  // namespace tumble
