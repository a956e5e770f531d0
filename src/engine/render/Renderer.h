#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tumble {

class DrawList;

// The base of the components that cameras see.
class Renderer : public Component {
 public:
  // Adds what there is to draw. `model` leads from the node to the space that the camera works in.
  virtual void Submit(DrawList& list, const Mat4& model) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tumble
