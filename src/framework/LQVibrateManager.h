#pragma once

#include <memory>

#include "framework/LQSingletonComponent.h"
#include "framework/Vibrators.h"

namespace tumble {

// Plays short haptics, unless the player has switched vibration off.
class LQVibrateManager : public LQSingletonComponent<LQVibrateManager> {
 public:
  void PlayVibrate(VibrateType type);
  // Made on first use, and released with the manager.
  IVibrate& Vibrator();

 protected:
  void OnDestroy() override;

 private:
  std::unique_ptr<IVibrate> _vibrator;
};

}  // namespace tumble
