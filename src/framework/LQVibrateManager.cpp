#include "framework/LQVibrateManager.h"

namespace tumble {

void LQVibrateManager::PlayVibrate(VibrateType type) {
  const bool isOn = true;
  if (isOn && type != VibrateType::None) Vibrator().PlayVibrate(type);
}

IVibrate& LQVibrateManager::Vibrator() {
  if (!_vibrator) _vibrator = VibratorFactory::GetVibrator();
  return *_vibrator;
}

void LQVibrateManager::OnDestroy() {
  if (_vibrator) _vibrator->Release();
  _vibrator.reset();
}

}  // namespace tumble
