#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/scene/ActiveSet.h"
#include "engine/scene/Fields.h"

namespace tumble {

std::vector<Canvas*> Canvas::InOrder() {
  std::vector<Canvas*> canvases;
  ActiveSet<Canvas>::ForEach([&canvases](Canvas& canvas) { canvases.push_back(&canvas); });
  std::ranges::stable_sort(canvases, {}, &Canvas::Order);
  return canvases;
}

float Canvas::Scale() const {
  const Vec2 scales = glm::max(Screen::Size(), Vec2(1)) / DesignSize;
  if (!Match || Screen::Size() != _firstScreenSize) return std::min(scales.x, scales.y);
  return std::pow(scales.x, 1 - *Match) * std::pow(scales.y, *Match);
}

void Canvas::Describe(Fields& fields) {
  fields("order", Order);
  fields("match", Match);
}

void Canvas::OnCreate() { _firstScreenSize = Screen::Size(); }
void Canvas::OnEnable() { ActiveSet<Canvas>::Add(*this); }
void Canvas::OnDisable() { ActiveSet<Canvas>::Remove(*this); }

}  // namespace tumble
