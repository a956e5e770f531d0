#pragma once

#include <array>
#include <string_view>

#include "engine/ui/Rect.h"

namespace tumble {

enum class StackDirection { Row, Column };
constexpr auto EnumNames(StackDirection) { return std::array<std::string_view, 2>{"row", "column"}; }

// Lines up the active children that have a Rect, from the left or from the top. Along the line each takes its
// own "size"; across it, its anchor and offset hold as usual.
//
//   "Stack": { "direction": "column", "spacing": 12, "align": 0, "fit": true, "padding": 8 }
class Stack : public Widget {
 public:
  // Moves a child's area to its place in the line.
  void Arrange(const Rect& child, const Area& box, Area& area) const;

  void FitSize(Vec2& size) const override;
  void Describe(Fields& fields) override;

 private:
  int Axis() const { return _direction == StackDirection::Row ? 0 : 1; }
  // The room that the children before `last` take, or all of them, each with the gap after it.
  float LengthBefore(const Rect* last) const;
  float Length() const;

  StackDirection _direction = StackDirection::Row;
  float _spacing = 0;
  float _padding = 0;
  // Where a line shorter than the node stands: 0 at the start, 1 at the end.
  float _align = 0.5f;
  // Whether the node is exactly as long as the line.
  bool _fits = false;
};

}  // namespace tumble
