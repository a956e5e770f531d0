#pragma once

#include <optional>

#include "app/Options.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "framework/Globals.h"

namespace tumble {

// The whole game: platform, engine and, if asked for, a window. Whoever holds it gives it its frames: the
// game's own loop in real time, or a tool or a test in simulated time.
class Application {
 public:
  // Sets the platform up, and throws when it cannot. Services may be swapped until Start.
  explicit Application(const Options& options);

  Platform& Services() { return _platform.Services(); }

  // Makes the engine. The scene loads with the first step.
  void Start(std::string_view scene = GlobalSceneName::Loading);
  // Once, at any time after Start.
  Window& OpenWindow(const WindowSettings& settings);
  // Runs one frame, all but the drawing.
  void Step(float realSeconds);
  // Needs the window. Its Swap then shows the picture.
  void Draw();
  // The frame just drawn, before the swap.
  Picture Capture() const { return _display.value().Capture(); }
  void FinishDrawing() const { _display.value().Finish(); }

  // Going to the background saves the player, so it is also the last thing to do before ending.
  void SetInBackground(bool isInBackground);

 private:
  uint64_t _seed;
  bool _isInBackground = false;
  DesktopPlatform _platform;
  std::optional<Window> _window;
  std::optional<Engine> _engine;
  std::optional<Display> _display;
};

}  // namespace tumble
