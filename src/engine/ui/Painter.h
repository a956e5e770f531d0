#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/TriangleBuffer.h"
#include "engine/ui/Placement.h"

namespace tumble {

// What a shape is filled with: a premultiplied texture, if any, times a colour.
struct Brush {
  const gl::Texture* Texture = nullptr;
  Color Tint = Colors::White;
  // Light added on top, wherever the texture covers.
  Vec3 Added{0};
  // For a texture without mipmaps that is shown much smaller than it is, whose edges would be jagged.
  bool IsOversampled = false;
};

// Draws the canvases. It gathers the widgets' shapes into one buffer, and starts a new draw call only where
// the texture or the clip changes.
class Painter {
 public:
  struct Corner {
    Vec2 Position{0};  // in the node's units
    Vec2 Uv{0};
    float Alpha = 1;
  };

  // Draws every active canvas over the bound framebuffer, which has the screen's size.
  void DrawCanvases();

  // For the widgets. While a node is neither scaled nor turned, its rectangles are snapped to whole pixels.
  void AddRectangle(const Placement& placement, const Brush& brush, const Area& box, const Area& uv = {});
  void AddConvex(const Placement& placement, const Brush& brush, std::span<const Corner> corners);

 private:
  struct Vertex {
    Vec2 Position;
    Vec2 Uv;
    Vec4 Tint;
    Vec4 Grade;  // the added light, and the saturation
  };

  struct Batch {
    const gl::Texture* Texture = nullptr;
    bool IsOversampled;
    Area Clip;
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
  };

  void Visit(const Node& node, Placement placement);
  void Add(const Placement& placement, const Brush& brush, std::span<const Corner> corners, bool snaps);
  void Prepare();
  void Flush();

  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  gl::TriangleBuffer _buffer;
  gl::Shader _plainShader;
  gl::Shader _texturedShader;
  gl::Shader _oversamplingShader;
};

}  // namespace tumble
