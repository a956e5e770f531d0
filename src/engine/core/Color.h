#pragma once

#include <optional>
#include <string_view>

namespace tumble {

// An sRGB colour with straight alpha, each component from 0 to 1.
struct Color {
  float R = 0;
  float G = 0;
  float B = 0;
  float A = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromCode(std::string_view code);

  bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color White{1, 1, 1};
inline constexpr Color Green{0, 1, 0};
}  // namespace Colors

}  // namespace tumble
