#include "platform/desktop/DesktopUrlOpener.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include <SDL.h>

namespace tumble {
namespace {

constexpr std::string_view Mailto = "mailto:";
constexpr unsigned char Delete = 0x7F;
constexpr int Hexadecimal = 16;

bool StartsWithNoCase(std::string_view text, std::string_view beginning) {
  return text.size() >= beginning.size() &&
         SDL_strncasecmp(text.data(), beginning.data(), beginning.size()) == 0;
}

bool IsControl(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < ' ' || code == Delete;
}

// A mail's text may break into lines; a line break in a header would start a header of its own.
bool IsControlInText(char byte) { return IsControl(byte) && byte != '\r' && byte != '\n' && byte != '\t'; }

// Undoes the percent escapes. One that is broken stays as it is, as a mail program would read it.
std::string Unescaped(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, Hexadecimal).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// A mail address may hand the mail program more than a letter to write: "attach" names a file of the player's
// that would go out with it, and others set headers. It keeps only the recipients, the subject and the text.
std::optional<std::string> SafeMailto(std::string_view url) {
  constexpr std::array<std::string_view, 4> Kept{"to", "cc", "subject", "body"};
  const size_t query = url.find('?');
  std::string safe(url.substr(0, query));
  if (std::ranges::any_of(Unescaped(safe), IsControl)) return std::nullopt;
  if (query == url.npos) return safe;

  char separator = '?';
  for (std::string_view rest = url.substr(query + 1); !rest.empty();) {
    const std::string_view field = rest.substr(0, rest.find('&'));
    rest.remove_prefix(std::min(rest.size(), field.size() + 1));
    const size_t equals = field.find('=');
    std::string name = Unescaped(field.substr(0, equals));
    std::ranges::transform(name, name.begin(), [](char letter) { return SDL_tolower(letter); });
    if (equals == field.npos || std::ranges::find(Kept, name) == Kept.end()) continue;

    const auto isRefused = name == "body" ? IsControlInText : IsControl;
    if (std::ranges::any_of(Unescaped(field.substr(equals + 1)), isRefused)) return std::nullopt;
    safe += separator;
    safe += field;
    separator = '&';
  }
  return safe;
}

// Addresses come from master data. The opener would as readily start a local file or take an option, and a
// control character would reach the program that it starts.
std::optional<std::string> SafeAddress(const std::string& url) {
  constexpr std::array Pages{"http://", "https://", "market://"};
  if (std::ranges::any_of(url, IsControl)) return std::nullopt;
  if (StartsWithNoCase(url, Mailto)) return SafeMailto(url);
  const bool isPage =
      std::ranges::any_of(Pages, [&](const char* page) { return StartsWithNoCase(url, page); });
  return isPage ? std::optional(url) : std::nullopt;
}

}  // namespace

bool DesktopUrlOpener::Open(const std::string& url) {
  const std::optional<std::string> safe = SafeAddress(url);
  return safe && SDL_OpenURL(safe->c_str()) == 0;
}

}  // namespace tumble
