#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace tumble {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen, in pixels from the bottom left. The mouse is one while its left button is down.
struct Touch {
  int Id = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position{0};
};

// A key that types a character has that character's lower-case ASCII code: Key{'r'}, Key{'1'}.
enum class Key {
  Backspace = 8,
  Enter = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Left = 256,
  Right,
  Home,
  End
};

struct TypedText {
  std::string Utf8;
};

struct WheelTurn {
  Vec2 Position{0};
  float Notches = 0;  // positive away from the user
};

using InputEvent = std::variant<Touch, Key, TypedText, WheelTurn>;

// What the player does. The window (or a test) posts events; they take effect with the next frame.
class Input {
 public:
  static void Post(InputEvent event);

  // This frame's events in their order, for the widgets.
  static const std::vector<InputEvent>& Events();
  // The fingers that are down or were lifted in this frame, oldest first.
  static const std::vector<Touch>& Touches();
  static bool IsPointerHeld();

  // The keys that went down in this frame, by ascending code. Empty while a text field has the keyboard.
  static const std::vector<Key>& PressedKeys();
  static bool WasPressed(Key key);
  static bool IsTyping();
  static void SetTyping(bool isTyping);

  // While it is blocked, keys and typed text reach nobody.
  static void SetKeyboardBlocked(bool isBlocked);

  static void BeginFrame();
};

}  // namespace tumble
