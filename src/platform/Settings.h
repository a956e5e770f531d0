#pragma once

#include <cstdint>
#include <string>

namespace tumble {

enum class AdsKind { House, None };

// What differs from one installation to the next. The build gives the defaults, and options override them.
struct Settings {
  // Neither address ends in a slash. Once the platform stands neither is empty: one that was not set has
  // become that of the built-in content server.
  std::string ContentUrl;
  std::string PolicyUrl;
  uint8_t ScrambleByte = 0;
  std::string AttributionKey;
  AdsKind Ads = AdsKind::House;
  // Places the debug menu.
  bool IsDeveloper = false;
};

}  // namespace tumble
