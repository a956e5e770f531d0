/*
 * Gives the animator states one shared spelling as compile-time constants. Each value repeats its
 * constant's name and has to match the state in the animators, so the two must be renamed
 * together. The views point at string literals, so they stay valid for the whole program.
 */
#pragma once

#include <string_view>

namespace tumble {

// The states that every racer's animator has.
namespace AnimatorStateName {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Skate1 = "Skate1";
inline constexpr std::string_view Skate2 = "Skate2";
inline constexpr std::string_view Skate3 = "Skate3";
inline constexpr std::string_view Skate4 = "Skate4";
inline constexpr std::string_view Push = "Push";
inline constexpr std::string_view FallDown = "FallDown";
inline constexpr std::string_view Gondora = "Gondora";
inline constexpr std::string_view Goal = "Goal";
inline constexpr std::string_view SkiJump1 = "SkiJump1";
inline constexpr std::string_view SkiJump2 = "SkiJump2";
inline constexpr std::string_view Kick = "Kick";
inline constexpr std::string_view Circus = "Circus";
}  // namespace AnimatorStateName

}  // namespace tumble
