/*
 * Places children one after another along one axis, from their own sizes, and can make the node as
 * long as the line. Both uses rest on LengthBefore, so placing and fitting agree.
 */
#include "engine/ui/Stack.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace tumble {

void Stack::Arrange(const Rect& child, const Area& box, Area& area) const {
  const int axis = Axis();
  // Two children of 100 and 50 with a gap of 10 and no padding make 160. In a box of 300 at align
  // 0.5 they start at 70 and 180.
  const float start = (box.Size()[axis] - Length()) * _align + _padding + LengthBefore(&child);
  const float length = child.OwnSize()[axis];
  // Columns count down from the top, as y points up.
  area.Min[axis] = _direction == StackDirection::Row ? box.Min.x + start : box.Max.y - start - length;
  area.Max[axis] = area.Min[axis] + length;
}

void Stack::FitSize(Vec2& size) const {
  if (_fits) size[Axis()] = Length();
}

float Stack::LengthBefore(const Rect* last) const {
  float length = 0;
  for (const auto& child : GetNode().Children()) {
    const auto* rect = child->Get<Rect>();
    if (!rect) continue;
    if (rect == last) break;
    if (child->IsActive() && !child->IsDoomed()) length += rect->OwnSize()[Axis()] + _spacing;
  }
  return length;
}

// Takes off the gap after the last child; an empty line must not become negative.
float Stack::Length() const { return std::max(LengthBefore(nullptr) - _spacing, 0.0f) + 2 * _padding; }

void Stack::Describe(Fields& fields) {
  fields("direction", _direction);
  fields("spacing", _spacing);
  fields("padding", _padding);
  fields("align", _align);
  fields("fit", _fits);
}

}  // namespace tumble
