#include "engine/render/DrawList.h"

#include <algorithm>

namespace tumble {

namespace {

const Material PlainMaterial;

Layer LayerOf(const DrawItem& item) {
  if (item.IsTrail) return Layer::Trail;
  if (item.Look->IsTranslucent()) return Layer::Translucent;
  return item.Look->TakesTrails ? Layer::Ground : Layer::Solid;
}

}  // namespace

void DrawList::Add(DrawItem item) {
  if (item.Shape->IsEmpty()) return;
  const Bounds box = item.Shape->LocalBounds().Transformed(item.Model);
  if (item.ShadowShape && _sunlight.Touches(box)) _casters.push_back(item);
  if (!IsInSight(box)) return;

  if (!item.Look) item.Look = &PlainMaterial;
  item.DrawnIn = LayerOf(item);
  const float distance = glm::distance(box.Center(), _view.Eye());
  // Solid things go from near to far and backdrops last, so that hidden pixels are not shaded. Translucent
  // ones have to go from far to near.
  item.Distance = item.DrawnIn == Layer::Translucent ? -distance : distance + glm::length(box.Extents());
  _visible.push_back(item);
}

void DrawList::Sort() {
  std::ranges::stable_sort(_visible, {},
                           [](const DrawItem& item) { return std::pair(item.DrawnIn, item.Distance); });
}

std::span<const DrawItem> DrawList::Visible(Layer layer) const {
  return std::ranges::equal_range(_visible, layer, {}, &DrawItem::DrawnIn);
}

}  // namespace tumble
