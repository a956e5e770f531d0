#pragma once

#include <memory>

namespace tumble {

enum class VibrateType { None, Heavy, Medium, Selection };

// Decides how each kind of vibration feels on one family of devices. The platform's haptics need no setting
// up, which leaves Initialize and Release to a vibrator that brings its own.
class IVibrate {
 public:
  virtual ~IVibrate() = default;

  virtual void Initialize() {}
  virtual void PlayVibrate(VibrateType type) = 0;
  virtual void Release() {}
};

// The light selection tick for everything: on a plain motor anything stronger is a buzz.
class AndroidVibrator : public IVibrate {
 public:
  void PlayVibrate(VibrateType type) override;
};

class iOSVibrator : public IVibrate {
 public:
  void PlayVibrate(VibrateType type) override;
};

class EmptyVibrator : public IVibrate {
 public:
  void PlayVibrate(VibrateType) override {}
};

class VibratorFactory {
 public:
  // A new, initialised vibrator. The Android one suits a desktop's game controller too.
  static std::unique_ptr<IVibrate> GetVibrator();
};

}  // namespace tumble
