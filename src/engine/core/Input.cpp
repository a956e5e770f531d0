/*
 * Gathers posted events and turns them into the input of one frame. Post only queues; BeginFrame
 * takes the queue over as Events, and from it brings the touches up to date and collects the
 * pressed keys. Readers of events, touches and keys see that result unchanged until the next
 * BeginFrame.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Systems.h"

namespace tumble {
namespace {

struct InputState {
  std::vector<InputEvent> Posted;
  std::vector<InputEvent> Events;
  std::vector<Touch> Touches;
  std::vector<Key> PressedKeys;
  bool IsTyping = false;
  bool IsKeyboardBlocked = false;
};

InputState& State() { return System<InputState>(); }

bool IsLifted(const Touch& touch) {
  return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

bool IsFromKeyboard(const InputEvent& event) {
  return std::holds_alternative<Key>(event) || std::holds_alternative<TypedText>(event);
}

// A touch is known from its Began event on; other events with an unknown Id are dropped. Began and
// Ended within one frame leave a single touch that reads Ended.
void Track(std::vector<Touch>& touches, const Touch& event) {
  const auto known = std::ranges::find(touches, event.Id, &Touch::Id);
  if (known == touches.end()) {
    if (event.Phase == TouchPhase::Began) touches.push_back(event);
    return;
  }
  known->Position = event.Position;
  // A finger that lands and moves within one frame has still only just begun.
  if (event.Phase != TouchPhase::Moved || known->Phase == TouchPhase::Stationary) known->Phase = event.Phase;
}

}  // namespace

void Input::Post(InputEvent event) { State().Posted.push_back(std::move(event)); }
const std::vector<InputEvent>& Input::Events() { return State().Events; }
const std::vector<Touch>& Input::Touches() { return State().Touches; }
bool Input::IsPointerHeld() { return !std::ranges::all_of(Touches(), IsLifted); }
const std::vector<Key>& Input::PressedKeys() { return State().PressedKeys; }
bool Input::WasPressed(Key key) { return std::ranges::binary_search(PressedKeys(), key); }
bool Input::IsTyping() { return State().IsTyping; }
void Input::SetTyping(bool isTyping) { State().IsTyping = isTyping; }
void Input::SetKeyboardBlocked(bool isBlocked) { State().IsKeyboardBlocked = isBlocked; }

void Input::BeginFrame() {
  InputState& state = State();
  state.Events = std::exchange(state.Posted, {});
  if (state.IsKeyboardBlocked) std::erase_if(state.Events, IsFromKeyboard);
  state.PressedKeys.clear();
  // Lifted touches were kept for one frame so that it could see them. They must go before the loop
  // below, which would turn them into Stationary ones.
  std::erase_if(state.Touches, IsLifted);
  for (Touch& touch : state.Touches) touch.Phase = TouchPhase::Stationary;

  for (const InputEvent& event : state.Events) {
    if (const auto* touch = std::get_if<Touch>(&event)) Track(state.Touches, *touch);
    if (const auto* key = std::get_if<Key>(&event); key && !state.IsTyping) state.PressedKeys.push_back(*key);
  }
  // WasPressed does a binary search, which needs sorted keys.
  std::ranges::sort(state.PressedKeys);
}

}  // namespace tumble
