#pragma once

#include "engine/ui/Rect.h"

namespace tumble {

// Pulls the anchors of its node's Rect inside the screen's safe area, once. The node's parent covers the
// screen.
class SafeAreaBounds : public Component {
 public:
  void ApplySafeArea();

 private:
  void OnCreate() override;

  Ref<Rect> target;
};

}  // namespace tumble
