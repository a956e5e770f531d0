#pragma once

#include <string_view>

namespace tumble {

// Reads the character that starts at `offset` and moves `offset` past it. A broken one reads as U+FFFD.
char32_t ReadCharacter(std::string_view text, size_t& offset);

// Where the character before `offset` starts; 0 at the start of the text.
size_t PreviousCharacter(std::string_view text, size_t offset);

size_t CountCharacters(std::string_view text);

}  // namespace tumble
