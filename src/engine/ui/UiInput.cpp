/*
 * Finds the handler under a point and carries each touch to it from press to release, while keys
 * and typed text go to the focused field. A press remembers its handler, so later moves reach it
 * wherever the pointer is. A press that wanders far enough passes to a scroller above its handler,
 * which is cancelled.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"

namespace tumble {
namespace {

// How far a press wanders, in canvas units, before it is a drag.
constexpr float DragThreshold = 14;

// Children come before their parent and later siblings before earlier ones. A child is tried even
// where its parent does not cover the point, and a disabled handler lets the search go on.
PointerHandler* FindHit(const Node& node, const Placement& placement, Vec2 point) {
  for (const auto& child : node.Children() | std::views::reverse) {
    // A nested canvas is left out, as HitTest begins a search of its own at each canvas.
    if (!child->IsActive() || child->Get<Canvas>()) continue;
    if (PointerHandler* hit = FindHit(*child, placement.OfChild(*child), point)) return hit;
  }
  auto* handler = node.Get<PointerHandler>();
  return handler && handler->IsEnabled() && !node.IsDoomed() && placement.Covers(point) ? handler : nullptr;
}

// The handler itself or the nearest one above it that scrolls.
PointerHandler* FindScroller(const PointerHandler* handler) {
  for (const Node* node = handler ? &handler->GetNode() : nullptr; node; node = node->Parent()) {
    auto* candidate = node->Get<PointerHandler>();
    if (candidate && candidate->IsEnabled() && candidate->Scrolls()) return candidate;
  }
  return nullptr;
}

}  // namespace

PointerHandler* UiInput::HitTest(Vec2 point) {
  const std::vector<Canvas*> canvases = Canvas::InOrder();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    const Node& root = canvas->GetNode();
    if (PointerHandler* hit = FindHit(root, Placement::Of(root), point)) return hit;
  }
  return nullptr;
}

void UiInput::Dispatch() {
  DropHiddenPresses();
  for (const InputEvent& event : Input::Events()) {
    std::visit([this](const auto& each) { Handle(each); }, event);
    // Handling an event may hide or destroy a pressed node, so presses are checked again before
    // the next event uses their handlers.
    DropHiddenPresses();
  }
}

void UiInput::Focus(TextField* field) {
  // The new focus is in place before EndEdit tells observers, so one that calls Focus itself acts
  // on the present state. Focusing the same field again does not end its edit.
  TextField* before = std::exchange(_focus, field);
  Input::SetTyping(field != nullptr);
  if (before && before != field) before->EndEdit();
}

void UiInput::Handle(const Touch& touch) {
  const auto press = std::ranges::find(_presses, touch.Id, &Press::PointerId);
  if (press != _presses.end()) {
    // A touch that begins while its id is still pressed has lost its end: the old press is
    // cancelled and a new one begins below.
    const bool isLost = touch.Phase == TouchPhase::Canceled || touch.Phase == TouchPhase::Began;
    if (!isLost) Move(*press, touch.Position);
    if (!isLost && touch.Phase != TouchPhase::Ended) return;

    // Read after Move, which may have given the press to a scroller. The press is erased before
    // the handler is called, so the handler no longer counts as pressed.
    PointerHandler& handler = *press->Handler;
    _presses.erase(press);
    if (isLost) {
      handler.OnPointerCancel();
    } else {
      handler.OnPointerUp({touch.Id, touch.Position});
    }
  }
  if (touch.Phase == TouchPhase::Began) Begin(touch);
}

void UiInput::Handle(Key key) {
  if (_focus) _focus->PressKey(key);
}

void UiInput::Handle(const TypedText& typed) {
  if (_focus) _focus->Insert(typed.Utf8);
}

void UiInput::Handle(const WheelTurn& turn) {
  if (PointerHandler* scroller = FindScroller(HitTest(turn.Position))) scroller->OnWheel(turn.Notches);
}

void UiInput::Begin(const Touch& touch) {
  PointerHandler* handler = HitTest(touch.Position);
  // A press anywhere but on the focused field ends its edit, even where there is no handler.
  if (handler != _focus.Get()) Focus(nullptr);
  // A handler follows one touch at a time; a second touch on it is not recorded, so its moves and
  // release are ignored.
  if (!handler || IsPressed(handler)) return;
  _presses.push_back({touch.Id, handler, touch.Position, touch.Position});
  handler->OnPointerDown({touch.Id, touch.Position});
}

void UiInput::Move(Press& press, Vec2 position) {
  if (position == press.Last) return;
  PointerHandler* scroller = FindScroller(press.Handler);
  // IsPressed also rules out a scroller that already has this press. The threshold is scaled to
  // pixels: at 2 pixels per unit it is 28.
  if (scroller && !IsPressed(scroller) &&
      glm::distance(position, press.Start) >
          DragThreshold * Placement::Of(scroller->GetNode()).PixelsPerUnit) {
    // The old handler gets a cancel instead of a release, so a button that starts a scroll does
    // not click.
    std::exchange(press.Handler, scroller)->OnPointerCancel();
    scroller->OnPointerDown({press.PointerId, press.Start});
    // Makes the scroller's first delta cover the whole drag: from 100 to 130 it is 30, not just
    // the latest step.
    press.Last = press.Start;
  }
  const Vec2 delta = position - std::exchange(press.Last, position);
  press.Handler->OnPointerMove({press.PointerId, position, delta});
}

bool UiInput::IsPressed(const PointerHandler* handler) const {
  return std::ranges::any_of(_presses,
                             [handler](const Press& press) { return press.Handler.Get() == handler; });
}

void UiInput::DropHiddenPresses() {
  std::erase_if(_presses, [](const Press& press) {
    if (press.Handler && press.Handler->IsActiveAndEnabled()) return false;
    // A hidden or disabled handler is told; one that no longer exists just loses its press.
    if (press.Handler) press.Handler->OnPointerCancel();
    return true;
  });
}

}  // namespace tumble
