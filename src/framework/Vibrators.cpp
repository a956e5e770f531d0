/*
 * Turns a kind of vibration into a haptic of the current platform. The platform is looked up at
 * each call rather than kept, so one with its Haptics set must stand whenever PlayVibrate runs.
 */
#include "framework/Vibrators.h"

#include "platform/Haptics.h"
#include "platform/Platform.h"

namespace tumble {

void AndroidVibrator::PlayVibrate(VibrateType) { Platform::Current().Haptics->Play(HapticKind::Selection); }

void iOSVibrator::PlayVibrate(VibrateType type) {
  auto& haptics = *Platform::Current().Haptics;
  switch (type) {
    case VibrateType::Medium: return haptics.Play(HapticKind::MediumImpact);
    case VibrateType::Heavy: return haptics.Play(HapticKind::HeavyImpact);
    default: return haptics.Play(HapticKind::Selection);
  }
}

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
  auto vibrator = std::make_unique<AndroidVibrator>();
  vibrator->Initialize();
  return vibrator;
}

}  // namespace tumble
