/*
 * Fills a version 4 template with random digits, keeping its hyphens and the fixed 4.
 */
#include "platform/Uuid.h"

#include <random>
#include <string_view>

namespace tumble {

std::string MakeUuid() {
  constexpr std::string_view Digits = "0123456789abcdef";
  constexpr std::string_view VariantDigits = "89ab";

  std::random_device random;
  std::string uuid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
  for (char& place : uuid) {
    // Both digit counts, 16 and 4, divide the generator's 2^32 values evenly, so the remainder
    // favours no digit.
    if (place == 'x') place = Digits[random() % Digits.size()];
    if (place == 'v') place = VariantDigits[random() % VariantDigits.size()];
  }
  return uuid;
}

}  // namespace tumble
