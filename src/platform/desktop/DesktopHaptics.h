#pragma once

#include <memory>

#include "platform/Haptics.h"

namespace tumble {

// Rumbles the first device that SDL finds able to. It looks once, at the first haptic.
class DesktopHaptics : public Haptics {
 public:
  DesktopHaptics();
  ~DesktopHaptics() override;

  void Play(HapticKind kind) override;

 private:
  class Motor;
  std::unique_ptr<Motor> _motor;
};

}  // namespace tumble
