#pragma once

#include "engine/core/Math.h"

namespace tumble {

enum class Direction { None = -1, Up, Right, Down, Left };

namespace DirectionExt {

// The axis to turn about for that side; zero for any other direction.
inline Vec3 ObtainRotate(Direction direction) {
  if (direction == Direction::Left) return -AxisY;
  return direction == Direction::Right ? AxisY : Vec3(0);
}

inline Direction ObtainReverse(Direction direction) {
  switch (direction) {
    case Direction::Up: return Direction::Down;
    case Direction::Right: return Direction::Left;
    case Direction::Down: return Direction::Up;
    case Direction::Left: return Direction::Right;
    default: return Direction::None;
  }
}

}  // namespace DirectionExt

}  // namespace tumble
