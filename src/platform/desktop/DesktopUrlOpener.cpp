#include "platform/desktop/DesktopUrlOpener.h"

#include <algorithm>
#include <array>

#include <SDL.h>

namespace tumble {

bool DesktopUrlOpener::Open(const std::string& url) {
  // Addresses come from master data. The opener would as readily start a local file or take an option.
  constexpr std::array Beginnings{"http://", "https://", "mailto:", "market://"};
  const bool isAllowed = std::ranges::any_of(Beginnings, [&](const char* beginning) {
    return SDL_strncasecmp(url.c_str(), beginning, SDL_strlen(beginning)) == 0;
  });
  return isAllowed && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace tumble
