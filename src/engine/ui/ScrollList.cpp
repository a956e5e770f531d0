/*
 * Moves the content's vertical offset by drag, wheel and leftover momentum, all through ScrollBy,
 * which keeps it in range. While a drag lasts OnFrame only measures the speed; after it, OnFrame
 * spends that speed.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Painter.h"

namespace tumble {
namespace {

constexpr float BarWidth = 6;
constexpr float WheelStep = 80;
constexpr float Friction = 3;
constexpr float RestingSpeed = 5;

}  // namespace

void ScrollList::OnPointerDown(const PointerEvent&) {
  _isDragged = true;
  _momentum = {};
}

void ScrollList::OnPointerMove(const PointerEvent& event) {
  const float distance = Movement(event).y;
  _momentum.Add(distance);
  ScrollBy(distance);
}

void ScrollList::OnPointerUp(const PointerEvent&) {
  _momentum.Measure();
  _isDragged = false;
}

void ScrollList::OnWheel(float notches) { ScrollBy(-notches * WheelStep); }

void ScrollList::OnFrame() {
  if (_isDragged) {
    _momentum.Measure();
  } else if (std::abs(_momentum.Speed) > RestingSpeed) {
    ScrollBy(_momentum.Speed * GameTime::UnscaledDelta());
    // The speed loses a share of itself each frame and would never quite reach zero, so scrolling
    // stops at RestingSpeed.
    _momentum.Speed *= 1 - ApproachShare(Friction);
  }
}

// Content 900 high in a node 600 high can move from 0 to 300. Shorter content gives a negative
// `hidden`, which must become 0 because clamp needs its bounds in order.
void ScrollList::ScrollBy(float distance) const {
  const float hidden = _content->Size().y - Placement::Of(GetNode()).Box.Size().y;
  _content->Offset.y = std::clamp(_content->Offset.y + distance, 0.0f, std::max(hidden, 0.0f));
}

void ScrollList::Paint(Painter& painter, const Placement& placement) const {
  const Area& box = placement.Box;
  // The bar is to the box as the box is to the content: 600 of 900 gives a bar of 400, and at the
  // full offset of 300 its top is 200 down, so it ends at the bottom edge.
  const float shownShare = box.Size().y / std::max(_content->Size().y, 1.0f);
  if (shownShare >= 1) return;
  const float top = box.Max.y - _content->Offset.y * shownShare;
  painter.AddRectangle(placement, {.Tint = _barColor},
                       {{box.Max.x - BarWidth, top - box.Size().y * shownShare}, {box.Max.x, top}});
}

void ScrollList::Describe(Fields& fields) {
  fields("content", _content);
  fields("bar_color", _barColor);
}

}  // namespace tumble
