/*
 * Turns a hex colour code into a Color, or nothing if it is malformed.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace tumble {

std::optional<Color> Color::FromCode(std::string_view code) {
  if (!code.starts_with('#')) return std::nullopt;
  code.remove_prefix(1);
  if (code.size() != 3 && code.size() != 4 && code.size() != 6 && code.size() != 8) return std::nullopt;

  const size_t digits = code.size() <= 4 ? 1 : 2;
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * digits < code.size(); ++i) {
    const char* first = code.data() + i * digits;
    unsigned value = 0;
    // Parsing stops at the first character that is no hex digit, so "1G" ends early and is
    // refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // Times 17 doubles a digit: F is 15 * 17 = 255, the same as FF.
    bytes[i] = static_cast<int>(digits == 1 ? value * 17 : value);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace tumble
