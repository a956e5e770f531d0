#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tumble {

// The root of a tree of widgets. It covers the screen and scales the design's units to pixels. A canvas
// below another one takes nothing over from it but being active.
//
//   "Canvas": { "order": 10 }
class Canvas : public Component {
 public:
  // The active canvases, from the back to the front.
  static std::vector<Canvas*> InOrder();

  // Pixels a unit.
  float Scale() const;

  void Describe(Fields& fields) override;

  // A canvas of a higher order lies over one of a lower order; of two equal ones, the one shown later.
  int Order = 0;
  Vec2 DesignSize{640, 1136};
  // 0 makes the design as wide as the screen, 1 as high. It is chosen for the screen that the canvas is
  // created on. Without it, or in a window resized since, the whole design fits, and the canvas is wider or
  // higher than the design where the screen is.
  std::optional<float> Match;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 _firstScreenSize{0};
};

}  // namespace tumble
