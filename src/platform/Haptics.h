#pragma once

namespace tumble {

enum class HapticKind { Selection, MediumImpact, HeavyImpact };

// Short vibrations. Nothing happens on a device that cannot vibrate.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticKind kind) = 0;
};

}  // namespace tumble
