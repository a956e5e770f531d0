#pragma once

#include <string_view>

namespace tumble {

// The tags by which the race tells colliders apart.
namespace InGameTagName {
inline constexpr std::string_view Start = "Start";
inline constexpr std::string_view End = "End";
inline constexpr std::string_view CarryBall = "CarryBall";
inline constexpr std::string_view Character = "Character";
}  // namespace InGameTagName

}  // namespace tumble
