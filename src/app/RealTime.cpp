#include "app/RealTime.h"

#include "app/Application.h"
#include "data/tables/PlayerTables.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameTime.h"
#include "engine/core/Screen.h"
#include "platform/desktop/QuietAlsa.h"
#include "platform/desktop/StopNotice.h"
#include "platform/desktop/VideoSystem.h"

namespace tumble {
namespace {

// A signal that another thread takes does not wake the sleeper, so it looks up now and then.
constexpr int BackgroundNapMilliseconds = 500;
// One loads the first scene, one starts the boot, and one is the tracking-permission step's.
constexpr int FramesToBootPause = 3;

void SleepWhileMinimized(Application& game, Window& window) {
  game.SetInBackground(true);
  while (window.IsMinimized() && !window.IsCloseRequested()) {
    window.WaitForEvents(BackgroundNapMilliseconds);
    window.PumpEvents();
  }
  if (!window.IsCloseRequested()) game.SetInBackground(false);
}

// Setting up the window, the sound and the first picture takes a good part of a second. The boot begins first
// and is then told of that time, so that all this falls within its fixed pause.
Window& Launch(Application& game, const WindowSettings& settings) {
  // Without a display the start is refused before the boot has stored anything.
  const VideoSystem video(settings.IsOffscreen);
  game.Start();
  Screen::Resize(Vec2(settings.Width, settings.Height));
  for (int i = 0; i < FramesToBootPause; ++i) game.Step(0);

  FramePacer setUp;
  Window& window = game.OpenWindow(settings);
  game.Draw();
  window.Swap();
  QuietAlsa();
  AudioOutput::Open();
  // A frame's time is capped, so the set-up's time is made up over several frames.
  float behind = setUp.WaitForFrame();
  while (behind > 0) {
    const float step = std::min(behind, GameTime::MaxDelta);
    game.Step(step);
    behind -= step;
  }
  return window;
}

void Play(const Options& options, const std::function<bool()>& isDone) {
  Application game(options);
  Window& window = Launch(game, options.Window);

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
  // Which is the last try to save what could not be saved before. Whoever ended the game learns from the
  // status whether that worked.
  game.SetInBackground(true);
  if (PlayerSaves::I().HasUnsaved())
    throw std::runtime_error("the game could not save the player's progress");
}

}  // namespace

void PlayInRealTime(const Options& options, const std::function<bool()>& isDone) {
  try {
    Play(options, isDone);
  } catch (const NoDisplay&) {
    throw;
  } catch (const std::exception& error) {
    // Started from the desktop's menu, the game would vanish without a word that the player could see. By now
    // its window is closed and the data folder is free again.
    if (!options.Window.IsOffscreen) ShowStopNotice(error.what());
    throw;
  }
}

}  // namespace tumble
