#pragma once

#include "engine/ui/Painter.h"

// The shapes of an Image that are more than one rectangle.
namespace tumble {

// Nine rectangles over the part `uv` of the sprite. The margins are left, bottom, right and top: `border` in
// the node's units, `uvBorder` as fractions of the sprite.
void PaintSliced(Painter& painter, const Placement& placement, const Brush& brush, const Area& box,
                 Vec4 border, Vec4 uvBorder, const Area& uv = {{0, 1}, {1, 0}});

// A slice of a pie. Its angles are in degrees, clockwise from the top.
struct Sector {
  Vec2 Center{0};
  float Start = 0;
  float Sweep = 0;
};

// The part of a sprite stretched over `box` that lies within the sector.
void PaintSector(Painter& painter, const Placement& placement, const Brush& brush, const Area& box,
                 const Sector& sector);

}  // namespace tumble
