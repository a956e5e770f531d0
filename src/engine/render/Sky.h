#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tumble {

class Fields;

// A sky with the light and haze that go with it, so that one material turns day into night. The defaults
// are a clear day.
struct Sky {
  void Describe(Fields& fields);

  // The backdrop straight up, all around, and straight down. Haze takes its colour.
  Color Top = Color::FromBytes(0x4F, 0xA8, 0xF7);
  Color Horizon = Color::FromBytes(0xDD, 0xF1, 0xFF);
  Color Bottom = Color::FromBytes(0x4F, 0xA8, 0xF7);
  // A layer of clouds far below the world; none when transparent.
  Color Clouds = Colors::Clear;
  float Stars = 0;

  Vec3 TowardSun{-0.54f, 0.76f, -0.36f};
  // What white looks like in the sun, in the shade when it faces up, and when it faces down.
  Color Sunlight = Color::FromBytes(0xFF, 0xFE, 0xFC);
  Color Skylight = Color::FromBytes(0xBC, 0xD5, 0xF2);
  Color Groundlight = Color::FromBytes(0x8C, 0xA2, 0xD6);
  // The distances at which haze begins and at which it hides everything.
  Vec2 Haze{35, 190};
};

}  // namespace tumble
