/*
 * Pairs each race ending with its text, which NameOf finds by position, so names and enumerators
 * share one order.
 */
#pragma once

#include <array>
#include <string_view>

namespace tumble {

// How a race ended.
enum class ResultType { TimeOut, GameOver, Clear, Retry };

inline std::string_view NameOf(ResultType type) {
  constexpr std::array Names{"TimeOut", "GameOver", "Clear", "Retry"};
  return Names.at(static_cast<size_t>(type));
}

}  // namespace tumble
