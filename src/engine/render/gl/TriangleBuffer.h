#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/Handle.h"

namespace tumble::gl {

// One input of a vertex shader. Bytes arrive there as numbers from 0 to 1.
struct Attribute {
  int Count = 0;
  size_t Offset = 0;
  bool IsBytes = false;
};

// Indexed triangles on the graphics device.
class TriangleBuffer {
 public:
  TriangleBuffer() = default;
  // The attributes take the locations 0, 1, 2 and so on.
  TriangleBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes);

  explicit operator bool() const { return bool(_layout); }

  // Replaces the content.
  void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
  void Draw(size_t firstIndex, size_t indexCount) const;

 private:
  Handle _layout;
  Handle _vertices;
  Handle _indices;
};

}  // namespace tumble::gl
