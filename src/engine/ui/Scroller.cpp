/*
 * Keeps a chosen page and a position that follows it. A drag moves the position directly, and its
 * release chooses a page; OnFrame then eases the position there. Choices go through Select and
 * movements through MoveTo, which tell the two callbacks.
 */
#include "engine/ui/Scroller.h"

#include <algorithm>

namespace tumble {
namespace {

constexpr float SnapRate = 12;
constexpr float SnapDistance = 0.001f;
// A drag turns the page when it has come this far, counting where its speed would carry it in a moment.
constexpr float TurnDistance = 0.2f;
constexpr float FlickSeconds = 0.15f;
// How much of a drag past the first or last page is followed.
constexpr float EdgeGive = 0.3f;

}  // namespace

void Scroller::SetTotalCount(int count) {
  _count = count;
  // Fewer pages may leave the selection past the end; with a count of 0 the last page is still 0.
  if (_selected > LastPage()) JumpTo(LastPage());
}

void Scroller::JumpTo(int index) {
  Select(index);
  // Uses the index that Select has clamped, not the one passed in.
  MoveTo(static_cast<float>(_selected));
}

void Scroller::OnValueChanged(std::function<void(float)> callback) {
  _valueChanged = std::move(callback);
  MoveTo(_position);
}

void Scroller::OnPointerDown(const PointerEvent&) {
  _isDragged = true;
  _momentum = {};
}

void Scroller::OnPointerMove(const PointerEvent& event) {
  // Dragging left leads to later pages, hence the minus. The lower bound of 1 avoids division by a
  // width of zero.
  float pages = -Movement(event).x / std::max(Placement::Of(GetNode()).Box.Size().x, 1.0f);
  _momentum.Add(pages);
  // The momentum has already taken the full movement, so the give slows the page but not the
  // measured flick.
  if (_position < 0 || _position > static_cast<float>(LastPage())) pages *= EdgeGive;
  MoveTo(_position + pages);
}

void Scroller::OnPointerUp(const PointerEvent&) {
  _momentum.Measure();
  _isDragged = false;
  const float travel = _position - static_cast<float>(_selected);
  // A drag of 0.1 pages at 1 page a second gives 0.1 + 0.15 = 0.25 and turns the page, though the
  // travel alone rounds to none. Below the limit the selection stays and OnFrame brings the page
  // back.
  const float intent = travel + _momentum.Speed * FlickSeconds;
  if (std::abs(intent) < TurnDistance) return;
  const int pages = std::max(Truncate(std::round(std::abs(travel))), 1);
  Select(_selected + (intent > 0 ? pages : -pages));
}

void Scroller::OnWheel(float notches) {
  if (notches != 0) Select(_selected + (notches < 0 ? 1 : -1));
}

void Scroller::OnFrame() {
  const auto target = static_cast<float>(_selected);
  if (_isDragged) {
    _momentum.Measure();
  } else if (_position != target) {
    const bool isThere = std::abs(target - _position) < SnapDistance;
    // Easing alone only comes nearer; the last step lands exactly, which ends the callbacks.
    MoveTo(isThere ? target : std::lerp(_position, target, ApproachShare(SnapRate)));
  }
}

void Scroller::Select(int index) {
  _selected = std::clamp(index, 0, LastPage());
  // Called even when the page is the same as before.
  if (_selectionChanged) _selectionChanged(_selected);
}

void Scroller::MoveTo(float position) {
  _position = position;
  if (_valueChanged) _valueChanged(position);
}

}  // namespace tumble
