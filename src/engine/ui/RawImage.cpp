/*
 * Draws the texture of a weakly held render texture over the whole box, and nothing once its owner
 * has let it go.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/Painter.h"

namespace tumble {

void RawImage::Paint(Painter& painter, const Placement& placement) const {
  const auto source = Texture.lock();
  if (!source || !source->Texture()) return;
  const Brush brush{.Texture = source->Texture(), .Tint = Tint, .IsOversampled = true};
  painter.AddRectangle(placement, brush, placement.Box, {Vec2(0), Vec2(1)});
}

}  // namespace tumble
