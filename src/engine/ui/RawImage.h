#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace tumble {

class RenderTexture;

// Shows what a camera draws into a texture; nothing while there is none. It does not keep the texture alive.
//
//   "RawImage": {}
class RawImage : public Graphic {
 public:
  void Paint(Painter& painter, const Placement& placement) const override;

  std::weak_ptr<RenderTexture> Texture;
};

}  // namespace tumble
