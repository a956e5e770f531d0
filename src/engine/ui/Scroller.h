#pragma once

#include <functional>

#include "engine/ui/Momentum.h"
#include "engine/ui/PointerHandler.h"

namespace tumble {

// Turns sideways drags and the wheel into a position among pages as wide as its node, and snaps to whole
// pages. It shows nothing itself; see PagedView.
//
//   "Scroller": {}, "Clip": {}
class Scroller : public PointerHandler {
 public:
  void SetTotalCount(int count);
  // Without animation. An index out of range gives the nearest page.
  void JumpTo(int index);
  float Position() const { return _position; }

  // Told the present position at once, and then every change. Page n is in the middle at position n.
  void OnValueChanged(std::function<void(float)> callback);
  // Told the page that a jump, a drag or the wheel has chosen.
  void OnSelectionChanged(std::function<void(int)> callback) { _selectionChanged = std::move(callback); }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerCancel() override { _isDragged = false; }
  bool Scrolls() const override { return true; }
  void OnWheel(float notches) override;

 private:
  void OnFrame() override;
  int LastPage() const { return std::max(_count - 1, 0); }
  void Select(int index);
  void MoveTo(float position);

  int _count = 0;
  int _selected = 0;
  float _position = 0;
  Momentum _momentum;
  bool _isDragged = false;
  std::function<void(float)> _valueChanged;
  std::function<void(int)> _selectionChanged;
};

}  // namespace tumble
