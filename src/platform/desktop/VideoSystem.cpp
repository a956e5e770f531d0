#include "platform/desktop/VideoSystem.h"

#include <string_view>

#include <SDL.h>

namespace tumble {
namespace {

// SDL falls back to these without a word, and the game would then run where nobody sees it.
bool IsInvisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

VideoSystem::VideoSystem(bool isOffscreen) {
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
  if (isOffscreen) throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
  if (isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw NoDisplay();
}

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

bool ShowStopNotice(std::string reason) {
  // The box needs no video system of the game's: it opens a connection to the display of its own.
  if (!reason.empty()) reason[0] = static_cast<char>(SDL_toupper(reason[0]));
  reason += '.';
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GameTitle, reason.c_str(), nullptr) == 0;
}

}  // namespace tumble
