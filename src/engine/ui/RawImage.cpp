#include "engine/ui/RawImage.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/Painter.h"

namespace tumble {

void RawImage::Paint(Painter& painter, const Placement& placement) const {
  const auto source = Texture.lock();
  if (!source || !source->Texture()) return;
  painter.AddRectangle(placement, {source->Texture(), Tint}, placement.Box, {Vec2(0), Vec2(1)});
}

}  // namespace tumble
