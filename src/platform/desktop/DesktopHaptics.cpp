/*
 * Plays each kind of haptic as a rumble of fixed strength and length. The SDL haptic subsystem is
 * started and searched for a device at the first `Play`, and both are kept until destruction.
 */
#include "platform/desktop/DesktopHaptics.h"

#include <SDL.h>

namespace tumble {
namespace {

struct Rumble {
  float Strength;
  Uint32 Milliseconds;
};

// In the order of HapticKind.
constexpr Rumble Rumbles[] = {{0.35f, 30}, {0.65f, 50}, {1.0f, 80}};

}  // namespace

class DesktopHaptics::Motor {
 public:
  Motor() : _isStarted(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    // Stops at the first device that opens and can rumble; one that only opens is closed again.
    for (int i = 0; _isStarted && !_device && i < SDL_NumHaptics(); ++i) {
      _device.reset(SDL_HapticOpen(i));
      if (_device && SDL_HapticRumbleInit(_device.get()) != 0) _device.reset();
    }
  }

  ~Motor() {
    // Closed by hand, because members are destroyed only after this body, when the subsystem would
    // already be gone.
    _device.reset();
    if (_isStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Play(Rumble rumble) const {
    if (_device) SDL_HapticRumblePlay(_device.get(), rumble.Strength, rumble.Milliseconds);
  }

 private:
  bool _isStarted;
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> _device{nullptr, SDL_HapticClose};
};

DesktopHaptics::DesktopHaptics() = default;
DesktopHaptics::~DesktopHaptics() = default;

void DesktopHaptics::Play(HapticKind kind) {
  if (!_motor) _motor = std::make_unique<Motor>();
  _motor->Play(Rumbles[static_cast<size_t>(kind)]);
}

}  // namespace tumble
