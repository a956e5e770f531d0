#pragma once

#include "engine/ui/Placement.h"

namespace tumble {

class Painter;

// A component of a node on a canvas. A node is drawn before its children, and a later sibling over an
// earlier one; the pointer meets them the other way round.
class Widget : public Component {
 public:
  // The node's rectangle in pixels from the bottom left of the screen.
  Area ScreenArea() const { return Placement::Of(GetNode()).ScreenArea(); }

  // Changes how the node and all below it are drawn.
  virtual void Restyle(Placement&) const {}
  virtual void Paint(Painter&, const Placement&) const {}
  // Lets the content decide a side of the node's Rect.
  virtual void FitSize(Vec2&) const {}
};

}  // namespace tumble
