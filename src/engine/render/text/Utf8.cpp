/*
 * Decodes UTF-8 one character at a time. CountCharacters goes through ReadCharacter, so a broken
 * sequence counts as often as it is read.
 */
#include "engine/render/text/Utf8.h"

#include <bit>

namespace tumble {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t ReadCharacter(std::string_view text, size_t& offset) {
  // The offset must lie before the end of the text.
  const auto first = static_cast<unsigned char>(text[offset++]);
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return Replacement;

  // For the bytes E3 81 82 the mask is 0x0F, which leaves 3, and the loop builds U+3042.
  char32_t character = first & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so the next read starts with it.
    if (offset == text.size() || !IsContinuation(text[offset])) return Replacement;
    character = character << 6 | (text[offset++] & 0x3F);
  }
  return character;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
  while (offset > 0) {
    --offset;
    if (!IsContinuation(text[offset])) break;
  }
  return offset;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) ReadCharacter(text, offset);
  return count;
}

}  // namespace tumble
