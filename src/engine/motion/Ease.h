#pragma once

#include <array>
#include <string_view>

namespace tumble {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack };

constexpr auto EnumNames(Ease) {
  return std::to_array<std::string_view>({"Linear", "InQuad", "OutQuad", "InOutSine", "InBack", "OutBack"});
}

// Bends a progress from 0 to 1. The two "back" eases overshoot on the way.
float Eased(Ease ease, float progress);

}  // namespace tumble
