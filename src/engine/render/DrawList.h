#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/mesh/Surface.h"

namespace tumble {

// The layers in the order in which they are drawn. The sky goes between Solid and Translucent.
enum class Layer { Ground, Trail, Solid, Translucent };

struct DrawItem {
  const Surface* Shape = nullptr;
  // Nothing stands for plain lit white.
  const Material* Look = nullptr;
  Mat4 Model{1};
  // What stands for it in the shadow map; nothing casts no shadow.
  const Surface* ShadowShape = nullptr;
  bool IsTrail = false;
  // Makes it text.
  const gl::Texture* Glyphs = nullptr;

  // Filled in by the list.
  Layer DrawnIn = Layer::Solid;
  float Distance = 0;
};

// What one camera draws in one frame.
class DrawList {
 public:
  DrawList(const View& view, const Mat4& sunProjection)
      : _view(view), _sight(view.ViewProjection), _sunlight(sunProjection) {}

  const View& GetView() const { return _view; }
  bool IsInSight(const Bounds& box) const { return _sight.Touches(box); }

  // Drops whatever neither the camera nor the sun can see.
  void Add(DrawItem item);
  // Puts the visible items in the order in which to draw them.
  void Sort();

  std::span<const DrawItem> Visible(Layer layer) const;
  std::span<const DrawItem> ShadowCasters() const { return _casters; }

 private:
  View _view;
  Frustum _sight;
  Frustum _sunlight;
  std::vector<DrawItem> _visible;
  std::vector<DrawItem> _casters;
};

}  // namespace tumble
