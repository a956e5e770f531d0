/*
 * Passes a haptic on to the vibrator when the player's setting allows it.
 */
#include "framework/LQVibrateManager.h"

#include "framework/Service.h"

namespace tumble {

void LQVibrateManager::PlayVibrate(VibrateType type) {
  // Without a player service, vibration counts as off.
  const bool isOn = Service::Player() && Service::Player()->Vibe();
  if (isOn && type != VibrateType::None) Vibrator().PlayVibrate(type);
}

IVibrate& LQVibrateManager::Vibrator() {
  if (!_vibrator) _vibrator = VibratorFactory::GetVibrator();
  return *_vibrator;
}

void LQVibrateManager::OnDestroy() {
  if (_vibrator) _vibrator->Release();
  // Emptied so that Release cannot run twice on it.
  _vibrator.reset();
}

}  // namespace tumble
