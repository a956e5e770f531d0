/*
 * Finds where a node lies by starting from a whole screen and applying OfChild once for each node
 * on the way down. Each step turns the parent's box into the child's, moves the origin to the
 * child's pivot and multiplies the axes.
 */
#include "engine/ui/Placement.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Stack.h"

namespace tumble {
namespace {

Placement WholeScreen(float pixelsPerUnit) {
  const Vec2 half = Screen::Size() * 0.5f;
  // At 2 pixels a unit, a screen 1280 wide gives a box from -320 to 320 around the origin 640.
  return {.Box = {-half / pixelsPerUnit, half / pixelsPerUnit},
          .Origin = half,
          .Axes = glm::mat2(pixelsPerUnit),
          .Clip = {Vec2(0), Screen::Size()},
          .PixelsPerUnit = pixelsPerUnit};
}

glm::mat2 LocalAxes(const Node& node) {
  const glm::mat2 turn(glm::mat3_cast(node.LocalRotation()));
  return {turn[0] * node.LocalScale().x, turn[1] * node.LocalScale().y};
}

}  // namespace

// The climb ends at the nearest canvas. Restyle is not called on this path, so tints and other
// changes made by widgets are absent.
Placement Placement::Of(const Node& node) {
  if (const auto* canvas = node.Get<Canvas>()) return WholeScreen(canvas->Scale());
  return (node.Parent() ? Of(*node.Parent()) : WholeScreen(1)).OfChild(node);
}

Placement Placement::OfChild(const Node& child) const {
  Area area = Box;
  Vec2 pivot = Box.Center();
  if (const auto* rect = child.Get<Rect>()) {
    area = rect->AreaWithin(Box);
    const auto* stack = child.Parent() ? child.Parent()->Get<Stack>() : nullptr;
    if (stack) stack->Arrange(*rect, Box, area);
    pivot = glm::mix(area.Min, area.Max, rect->Pivot);
  }

  Placement placement = *this;
  // An area from 100 to 200 with its pivot at 0.25 has the pivot at 125, and the box becomes -25
  // to 75.
  placement.Box = {area.Min - pivot, area.Max - pivot};
  placement.Origin = ToScreen(pivot + Vec2(child.LocalPosition()));
  placement.Axes = Axes * LocalAxes(child);
  if (child.Get<tumble::Clip>()) {
    const Area own = placement.ScreenArea();
    // Clips can only shrink on the way down. Where two do not overlap, Max ends up below Min.
    placement.Clip = {glm::max(Clip.Min, own.Min), glm::min(Clip.Max, own.Max)};
  }
  return placement;
}

Area Placement::ScreenArea() const {
  const Vec2 center = ToScreen(Box.Center());
  // The absolute axes add up the reach of both sides: a square of 100 turned by 45 degrees reaches
  // about 70.7 each way.
  const Vec2 half = glm::mat2(glm::abs(Axes[0]), glm::abs(Axes[1])) * Box.Size() * 0.5f;
  return {center - half, center + half};
}

}  // namespace tumble
