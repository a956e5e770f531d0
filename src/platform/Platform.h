#pragma once

#include <memory>

namespace tumble {

// The game's way out to the device and to outside services, one small interface each. A port fills in its
// own implementations; a test swaps in a fake where it must steer one.
struct Platform {
  // The one that was made last. It must outlive the engine.
  static Platform& Current();

  Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();
};

}  // namespace tumble
