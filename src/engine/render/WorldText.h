#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/mesh/Surface.h"

namespace tumble {

// One line of outlined text in the world, centred on its node. It reads rightly for someone who looks along
// the node's +z, so below a node that points at the camera it is turned by [0, 180, 0].
//
//   "WorldText": { "text": "Goal", "size": 0.5, "color": "#FFFFFF", "outline_color": "#1C2B4A" }
class WorldText : public Renderer {
 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  void Submit(DrawList& list, const Mat4& model) const override;
  void Describe(Fields& fields) override;

 private:
  void Rebuild() const;

  std::string _text;
  float _size = 0.5f;
  Color _color = Colors::White;
  Color _outlineColor = Color::FromBytes(0x1C, 0x2B, 0x4A);

  mutable Surface _surface;
  // Nothing while the surface is out of date.
  mutable std::shared_ptr<const gl::Texture> _glyphs;
};

}  // namespace tumble
