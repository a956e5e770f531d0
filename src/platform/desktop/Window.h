#pragma once

#include <memory>

#include "platform/desktop/VideoSystem.h"

union SDL_Event;
struct SDL_Window;

namespace tumble {

struct WindowSettings {
  static constexpr int SmallestSide = 160;
  // Also when the window is made larger, the game draws no more pixels than this a side: each frame's buffers
  // grow with their square.
  static constexpr int LargestSide = 8192;

  // A screen that is too small gets a smaller window of the same shape.
  int Width = 540;
  int Height = 960;
  // Draws into memory and needs no display. For tools and tests.
  bool IsOffscreen = false;
};

// The game's window with its OpenGL ES 3.0 context, current from the start. It must outlive the engine, whose
// textures and meshes live in that context.
class Window {
 public:
  // Throws when there is no display or no such context.
  explicit Window(const WindowSettings& settings = {});

  // Hands what has happened since the last call to the engine's Input and Screen.
  void PumpEvents();
  // Sleeps until something happens to the window, or a signal asks the game to end.
  void WaitForEvents(int maxMilliseconds) const;
  void Swap() const;

  bool IsMinimized() const { return _isMinimized; }
  // By the close button, SIGINT, SIGTERM or SIGHUP.
  bool IsCloseRequested() const { return _isCloseRequested || VideoSystem::HasHungUp(); }

 private:
  void ReportSize() const;
  void HandleWindowEvent(const SDL_Event& event);
  void FitIntoLargestSize() const;

  VideoSystem _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  bool _isMinimized = false;
  bool _isCloseRequested = false;
};

}  // namespace tumble
