#pragma once

#include "engine/ui/Momentum.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

namespace tumble {

// Scrolls its content up and down by drag, flick and wheel, with a thin bar at the right while there is more
// to see. The content is a child that hangs from the top edge:
//
//   { "components": { "Rect": { ... }, "Clip": {}, "ScrollList": { "content": "Content" } },
//     "children": [ { "name": "Content", "components": {
//       "Rect": { "anchor": "top_edge", "pivot": [0.5, 1] },
//       "Stack": { "direction": "column", "fit": true } } } ] }
class ScrollList : public PointerHandler {
 public:
  Node& Content() const { return _content->GetNode(); }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerCancel() override { _isDragged = false; }
  bool Scrolls() const override { return true; }
  void OnWheel(float notches) override;

  void Paint(Painter& painter, const Placement& placement) const override;
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
  void ScrollBy(float distance) const;

  Ref<Rect> _content;
  Color _barColor = Color::FromBytes(0x1C, 0x2B, 0x4A, 0x60);
  Momentum _momentum;
  bool _isDragged = false;
};

}  // namespace tumble
