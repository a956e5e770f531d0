/*
 * Reads anchors from data and works out a node's area from its parent's area, the anchor, the
 * offset, the pivot and the node's own size. That size starts from `ExtraSize` and may be replaced
 * by the node's widgets.
 */
#include "engine/ui/Rect.h"

#include <map>

#include "engine/scene/Fields.h"

namespace tumble {

void Parse(const Data& data, Anchors& anchors) {
  static const std::map<std::string_view, Vec4> Named = {
      {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
      {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top_left", {0, 1, 0, 1}},
      {"top_right", {1, 1, 1, 1}},      {"bottom_left", {0, 0, 0, 0}}, {"bottom_right", {1, 0, 1, 0}},
      {"fill", {0, 0, 1, 1}},           {"top_edge", {0, 1, 1, 1}},    {"bottom_edge", {0, 0, 1, 0}},
      {"left_edge", {0, 0, 0, 1}},      {"right_edge", {1, 0, 1, 1}}};

  Vec4 range;
  if (data.IsText()) {
    const auto named = Named.find(data.Text());
    if (named == Named.end()) data.Fail("no such anchor");
    range = named->second;
  } else if (data.Items().size() == 2) {
    Vec2 point;
    Parse(data, point);
    // A point is a range of no extent, so the parent's size adds nothing to the node's.
    range = {point, point};
  } else {
    Parse(data, range);
  }
  anchors = {{range.x, range.y}, {range.z, range.w}};
}

// With a parent from (0, 0) to (1000, 500), anchor "top_left", offset [120, -60], size [200, 88]
// and a central pivot, x runs from 120 - 100 = 20 to 220 and y from 440 - 44 = 396 to 484.
Area Rect::AreaWithin(const Area& parent) const {
  const Vec2 size = OwnSize();
  return {glm::mix(parent.Min, parent.Max, Anchor.Min) + Offset - size * Pivot,
          glm::mix(parent.Min, parent.Max, Anchor.Max) + Offset + size * (1.0f - Pivot)};
}

Vec2 Rect::OwnSize() const {
  Vec2 size = ExtraSize;
  // Each widget gets the size that the ones before it left, so the order of components counts.
  for (const auto& component : GetNode().Components()) {
    if (const auto* widget = dynamic_cast<const Widget*>(component.get())) widget->FitSize(size);
  }
  return size;
}

std::optional<AnimatedProperty> Rect::FindProperty(std::string_view name) {
  if (name != "offset") return std::nullopt;
  // The setter holds `this`, so it must not be used after the Rect is gone.
  return AnimatedProperty{Vec4(Offset, 0, 0), [this](Vec4 value) { Offset = Vec2(value); }};
}

void Rect::Describe(Fields& fields) {
  fields("anchor", Anchor);
  fields("offset", Offset);
  fields("size", ExtraSize);
  fields("pivot", Pivot);
}

}  // namespace tumble
