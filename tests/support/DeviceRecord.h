#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace tumble {

// What the game has asked of the device.
struct DeviceRecord {
  // Swaps in services that only write to this record, which must outlive them.
  void Install(Platform& platform);

  std::vector<std::string> OpenedUrls;
  std::vector<HapticKind> PlayedHaptics;
  std::vector<std::string> LogLines;
  bool HasCrashed = false;
};

}  // namespace tumble
