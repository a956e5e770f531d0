#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Systems.h"

namespace tumble {

// The surface that the game is shown on, in pixels from its bottom left corner. It has a size also when
// nothing is drawn.
class Screen {
 public:
  static Vec2 Size() { return System<Screen>()._size; }
  // The part that no notch or rounded corner hides.
  static Area SafeArea() { return System<Screen>()._safeArea.value_or(Area{Vec2(0), Size()}); }

  static void Resize(Vec2 size, std::optional<Area> safeArea = std::nullopt) {
    System<Screen>()._size = size;
    System<Screen>()._safeArea = safeArea;
  }

 private:
  Vec2 _size{540, 960};
  std::optional<Area> _safeArea;
};

}  // namespace tumble
