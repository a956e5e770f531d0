#include "app/RealTime.h"

#include "app/Application.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/FramePacer.h"
#include "platform/desktop/QuietAlsa.h"

namespace tumble {
namespace {

// A signal that another thread takes does not wake the sleeper, so it looks up now and then.
constexpr int BackgroundNapMilliseconds = 500;

void SleepWhileMinimized(Application& game, Window& window) {
  game.SetInBackground(true);
  while (window.IsMinimized() && !window.IsCloseRequested()) {
    window.WaitForEvents(BackgroundNapMilliseconds);
    window.PumpEvents();
  }
  if (!window.IsCloseRequested()) game.SetInBackground(false);
}

}  // namespace

void PlayInRealTime(const Options& options, const std::function<bool()>& isDone) {
  Application game(options);
  Window& window = game.OpenWindow(options.Window);
  game.Start();
  QuietAlsa();
  AudioOutput::Open();

  // This loads the first scene, so that the boot's pause is already running while the first picture is made.
  game.Step(0);

  FramePacer pacer;
  while (!window.IsCloseRequested() && !game.Services().Process->IsQuitting()) {
    game.Step(pacer.WaitForFrame());
    game.Draw();
    window.Swap();
    if (isDone()) break;
    if (window.IsMinimized()) {
      SleepWhileMinimized(game, window);
      pacer = {};
    }
  }
  game.SetInBackground(true);
}

}  // namespace tumble
