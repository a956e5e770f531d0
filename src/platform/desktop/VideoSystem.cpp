#include "platform/desktop/VideoSystem.h"

#include <csignal>
#include <string_view>

#include <SDL.h>

namespace tumble {
namespace {

volatile std::sig_atomic_t hasHungUp = 0;

void NoteHangUp(int) { hasHungUp = 1; }

// SDL looks after SIGINT and SIGTERM, but a closing terminal sends SIGHUP, which would end the game before
// its last save. As SDL does with its own, a signal that whoever started the game ignores stays ignored.
void CatchHangUp() {
  struct sigaction usual {};
  if (sigaction(SIGHUP, nullptr, &usual) != 0 || usual.sa_handler != SIG_DFL) return;
  struct sigaction caught {};
  caught.sa_handler = NoteHangUp;
  caught.sa_flags = SA_RESTART;
  sigemptyset(&caught.sa_mask);
  sigaction(SIGHUP, &caught, nullptr);
}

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
  if (isStarted && isOffscreen) return;
  if (isStarted && !IsInvisible(SDL_GetCurrentVideoDriver())) {
    CatchHangUp();
    return;
  }
  if (isOffscreen) throw std::runtime_error(std::string("cannot draw offscreen: ") + SDL_GetError());
  if (isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw NoDisplay();
}

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

bool VideoSystem::HasHungUp() { return hasHungUp != 0; }

}  // namespace tumble
