#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tumble {

// The decimal number that a whole text spells, whatever the locale.
template <class Number>
std::optional<Number> ParseBareNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The same, but blanks around it and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(Blanks);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseBareNumber<Number>(text);
}

}  // namespace tumble
