#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace tumble {

// Where a node of a canvas is on the screen, and how its ancestors make it look. Placements are worked out
// when they are asked for and never stored, so a screen that is neither drawn nor touched costs nothing.
struct Placement {
  // A node outside any canvas counts as standing on a screen with one pixel a unit.
  static Placement Of(const Node& node);
  // The placement of a child of the node that this one belongs to.
  Placement OfChild(const Node& child) const;

  Vec2 ToScreen(Vec2 local) const { return Origin + Axes * local; }
  // Not finite for a node that is scaled to nothing.
  Vec2 ToLocal(Vec2 screen) const { return glm::inverse(Axes) * (screen - Origin); }
  // The upright rectangle around the node, in pixels.
  Area ScreenArea() const;
  // Whether no node down to here is scaled or turned.
  bool IsPixelAligned() const { return Axes == glm::mat2(PixelsPerUnit); }
  // Whether a point of the screen lies on the part of the node that is not clipped.
  bool Covers(Vec2 screen) const { return Clip.Contains(screen) && Box.Contains(ToLocal(screen)); }

  Area Box;  // in the node's own units, around its pivot
  Vec2 Origin{0};
  glm::mat2 Axes{1};
  Area Clip;
  // The canvas's scale alone, at which texts and sprites are rasterised however their nodes pulse.
  float PixelsPerUnit = 1;

  Color Tint = Colors::White;
  float Saturation = 1;
  // How far a pressed control has moved the node down the screen, in pixels. An image with a lower edge
  // leaves that edge where it was.
  Vec2 Sunk{0};
  // Darkens the images below a pressed control but not its texts, which stay as clear as they were.
  Color Shade = Colors::White;
};

}  // namespace tumble
