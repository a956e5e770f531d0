/*
 * Opens the window with its OpenGL ES context and carries SDL's events and sizes to the engine's
 * Input and Screen. The constructor brings up video, window and context in that order and reports
 * a first size. After that PumpEvents matches text input to what Input wants, refreshes the size,
 * and turns queued events into input or into the minimised and close flags. Window sizes are in
 * points and drawable sizes in pixels, which differ on dense displays, so the two are asked for
 * separately.
 */
#include "platform/desktop/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "platform/desktop/InputTranslation.h"
#include "platform/desktop/PackageDirectory.h"

namespace tumble {
namespace {

constexpr int IconSize = 128;
// Leaves room for the title bar.
constexpr float LargestScreenShare = 0.94f;

[[noreturn]] void Fail(const std::string& problem) {
  throw std::runtime_error(problem + ": " + SDL_GetError());
}

// Shrinks by the tighter side, so the shape stays. With 540 x 960 wanted and 1366 x 728 usable,
// the scale is 728 / 960 = 0.758, times 0.94 is 0.713, and the window becomes 384 x 684.
glm::ivec2 FittedSize(const WindowSettings& settings) {
  const Vec2 wanted(settings.Width, settings.Height);
  SDL_Rect screen;
  if (settings.IsOffscreen || SDL_GetDisplayUsableBounds(0, &screen) != 0) return wanted;
  const float scale = std::min(screen.w / wanted.x, screen.h / wanted.y);
  return scale >= 1 ? wanted : wanted * scale * LargestScreenShare;
}

// Without the file, the window keeps the desktop's plain icon.
void SetIcon(SDL_Window* window) {
  SDL_RWops* file = SDL_RWFromFile((PackageDirectory() / "resources/Sprites/Icon.svg").c_str(), "rb");
  if (!file) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, IconSize, IconSize);
  SDL_RWclose(file);
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const glm::ivec2 size = FittedSize(settings);
  SDL_Window* window =
      SDL_CreateWindow(GameTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("cannot open a window");
  if (!settings.IsOffscreen) {
    SDL_SetWindowMinimumSize(window, WindowSettings::SmallestSide, WindowSettings::SmallestSide);
    SDL_SetWindowMaximumSize(window, WindowSettings::LargestSide, WindowSettings::LargestSide);
  }
  return window;
}

}  // namespace

// The members start in the order in which the header declares them and end in reverse: the context
// goes before its window, and the window before SDL's video. That holds too when the body throws.
Window::Window(const WindowSettings& settings)
    : _video(settings.IsOffscreen),
      _window(OpenWindow(settings), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
  if (!_context) Fail("OpenGL ES 3.0 is not available");
  if (!settings.IsOffscreen) {
    SetIcon(_window.get());
    SDL_GL_SetSwapInterval(1);
  }
  // While it is on, an input method may swallow keys, so it is on only for text fields.
  SDL_StopTextInput();
  ReportSize();
}

void Window::PumpEvents() {
  if (Input::IsTyping() != static_cast<bool>(SDL_IsTextInputActive())) {
    Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  }

  // Gathering the events first brings the size up to date, so that the translation below maps
  // points to pixels by the present window.
  SDL_PumpEvents();
  ReportSize();
  glm::ivec2 points;
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);

  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) _isCloseRequested = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
    if (auto input = TranslateInput(event, points, Screen::Size())) Input::Post(std::move(*input));
  }
}

// Given no place to put it, SDL leaves the event in the queue, where PumpEvents finds it.
void Window::WaitForEvents(int maxMilliseconds) const { SDL_WaitEventTimeout(nullptr, maxMilliseconds); }

void Window::Swap() const { SDL_GL_SwapWindow(_window.get()); }

void Window::ReportSize() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
  // At least 1 a side, so that no empty size reaches Screen.
  Screen::Resize(glm::clamp(pixels, 1, WindowSettings::LargestSide));
}

// Without a window manager, or with one that ignores the largest size, a window can still be made larger. It
// is brought back to that size, and until then the game draws into a part of it.
void Window::FitIntoLargestSize() const {
  glm::ivec2 points;
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  const glm::ivec2 fitted = glm::min(points, WindowSettings::LargestSide);
  // The new size may raise another size event, but by then nothing is left to cut, and the
  // exchange ends.
  if (fitted != points) SDL_SetWindowSize(_window.get(), fitted.x, fitted.y);
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: _isMinimized = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _isMinimized = false; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: FitIntoLargestSize(); break;
    default: break;
  }
}

}  // namespace tumble
