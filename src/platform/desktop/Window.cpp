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

constexpr const char* Title = "Tumble Trek";
constexpr int IconSize = 128;
// Leaves room for the title bar.
constexpr float LargestScreenShare = 0.94f;

[[noreturn]] void Fail(const std::string& problem) {
  throw std::runtime_error(problem + ": " + SDL_GetError());
}

// SDL falls back to these without a word, and the game would then run where nobody sees it.
bool IsInvisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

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
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const glm::ivec2 size = FittedSize(settings);
  SDL_Window* window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("cannot open a window");
  if (!settings.IsOffscreen)
    SDL_SetWindowMinimumSize(window, WindowSettings::SmallestSide, WindowSettings::SmallestSide);
  return window;
}

}  // namespace

Window::VideoSystem::VideoSystem(bool isOffscreen) {
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Wayland cannot work without this folder, and its library would complain aloud.
  if (!isOffscreen && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // SDL would turn SIGINT and SIGTERM into events, which a tool may never look at.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
  // A finger and the mouse each count once, and the click that brings the window forward counts too.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (isStarted && (isOffscreen || !IsInvisible(SDL_GetCurrentVideoDriver()))) return;
  if (isOffscreen) Fail("cannot draw offscreen");
  if (isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("no display to open a window on");
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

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

void Window::WaitForEvents(int maxMilliseconds) const { SDL_WaitEventTimeout(nullptr, maxMilliseconds); }

void Window::Swap() const { SDL_GL_SwapWindow(_window.get()); }

void Window::ReportSize() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
  Screen::Resize(glm::max(pixels, 1));
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: _isMinimized = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _isMinimized = false; break;
    default: break;
  }
}

}  // namespace tumble
