/*
 * Turns one SDL event into at most one engine event. Mouse positions are first divided by the
 * window's size, finger positions already come as shares of it, and both then take the same flip
 * and scaling to pixels. The left mouse button is passed on as a touch with an id of its own.
 */
#include "platform/desktop/InputTranslation.h"

#include <SDL.h>

namespace tumble {
namespace {

constexpr int MouseId = 0;
constexpr SDL_FingerID FingerIdRange = 1 << 30;

// Keeps the low 30 bits and adds 1, so the ids fit an int and never meet the mouse's 0: finger 0
// becomes 1, finger 5 becomes 6.
int FingerId(SDL_FingerID finger) { return MouseId + 1 + static_cast<int>(finger & (FingerIdRange - 1)); }

std::optional<Key> TranslateKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_KP_ENTER: return Key::Enter;
    default: break;
  }
  // Other keys up to Delete keep their SDL code, which is the ASCII one. SDL's codes for keys
  // without a character lie far above, so those not named in the switch are dropped.
  if (code > SDLK_UNKNOWN && code <= SDLK_DELETE) return Key{code};
  return std::nullopt;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels) {
  const auto fromShare = [&](Vec2 share) { return Vec2(share.x, 1 - share.y) * windowPixels; };
  // In a window of 800x600 points and 1600x1200 pixels, the point (200, 150) is the share (0.25,
  // 0.25) and ends up at pixel (400, 900).
  const auto fromPoint = [&](int x, int y) { return fromShare(Vec2(x, y) / windowPoints); };
  const auto finger = [&](TouchPhase phase) {
    return Touch{FingerId(event.tfinger.fingerId), phase, fromShare({event.tfinger.x, event.tfinger.y})};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Touch{MouseId, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                   fromPoint(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return Touch{MouseId, TouchPhase::Moved, fromPoint(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WheelTurn{fromPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    case SDL_TEXTINPUT: return TypedText{event.text.text};
    case SDL_KEYDOWN:
      // A held key repeats only in a text field.
      if (event.key.repeat && !Input::IsTyping()) return std::nullopt;
      return TranslateKey(event.key.keysym.sym);
    default: return std::nullopt;
  }
}

}  // namespace tumble
