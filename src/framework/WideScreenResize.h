#pragma once

#include "engine/scene/Component.h"
#include "framework/Globals.h"

namespace tumble {

// Makes the canvas on its node match the screen's height when the screen is wider than the design. It decides
// once; in a window that is resized later, the canvas fits the design by itself.
class WideScreenResize : public Component {
 public:
  float WideScreenJudgeRate = GlobalParameter::ScreenSize.y / GlobalParameter::ScreenSize.x;

 private:
  void OnCreate() override;
};

}  // namespace tumble
