#pragma once

#include "engine/core/Data.h"
#include "engine/motion/Animatable.h"
#include "engine/ui/Widget.h"

namespace tumble {

// The part of its parent that a rectangle keeps to, in fractions from the bottom left. A file gives a point
// [x, y], a range [left, bottom, right, top], or a name:
//   points    center, top, bottom, left, right, top_left, top_right, bottom_left, bottom_right
//   ranges    fill, top_edge, bottom_edge, left_edge, right_edge
struct Anchors {
  Vec2 Min{0.5f};
  Vec2 Max{0.5f};
};
void Parse(const Data& data, Anchors& anchors);

// A node's rectangle within its parent's; y points up. A node without one fills its parent. The node's own
// position is added to the offset, and its scale and rotation about z act around the pivot.
//
//   "Rect": { "anchor": "top_left", "offset": [120, -60], "size": [200, 88] }
//   "Rect": { "anchor": "fill", "size": [-40, -40] }      20 short of the parent on every side
class Rect : public Widget, public Animatable {
 public:
  // The size that it has now.
  Vec2 Size() const { return Placement::Of(GetNode()).Box.Size(); }
  // In the parent's units, before the node's own pose and any Stack have had their say.
  Area AreaWithin(const Area& parent) const;
  // `ExtraSize`, or what the content needs where that decides.
  Vec2 OwnSize() const;

  std::optional<AnimatedProperty> FindProperty(std::string_view name) override;
  void Describe(Fields& fields) override;

  Anchors Anchor;
  // From the anchor to the pivot.
  Vec2 Offset{0};
  // "size": added to the size of the anchor's range, so with a point for an anchor it is the whole size.
  Vec2 ExtraSize{0};
  Vec2 Pivot{0.5f};
};

}  // namespace tumble
