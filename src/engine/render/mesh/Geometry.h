#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tumble {

inline Vec4 ToVector(Color color) { return {color.R, color.G, color.B, color.A}; }

// An upright box around some points; empty at first.
struct Bounds {
  void Include(Vec3 point);
  Bounds Transformed(const Mat4& matrix) const;
  Vec3 Center() const { return (Min + Max) * 0.5f; }
  Vec3 Extents() const { return (Max - Min) * 0.5f; }

  Vec3 Min{std::numeric_limits<float>::max()};
  Vec3 Max{std::numeric_limits<float>::lowest()};
};

// A colour in four bytes, since vertices are most of a mesh's memory.
class PackedColor {
 public:
  PackedColor(Vec4 color) : _bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f) {}
  Vec4 Unpacked() const { return Vec4(_bytes) / 255.0f; }

 private:
  glm::vec<4, uint8_t> _bytes;
};

struct Vertex {
  Vec3 Position{0};
  // Text is not lit, and keeps its place in the glyph atlas here.
  Vec3 Normal{0, 1, 0};
  PackedColor Tint{Vec4(1)};
};

// Triangles in main memory. The front of one is the side from which its corners run clockwise.
struct Geometry {
  // These two turn each triangle to face the way its corners' normals do, and drop one without area.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Joins the last `rows` rows of `columns` vertices into a sheet.
  void JoinRows(size_t rows, size_t columns);

  void Append(const Geometry& other, const Mat4& matrix, Vec4 tint = Vec4(1));
  Bounds Measure() const;

  std::vector<Vertex> Vertices;
  std::vector<uint32_t> Indices;
};

// What turns normals when `matrix` moves points. It does not keep their length.
glm::mat3 NormalMatrix(const Mat4& matrix);
bool IsMirroring(const Mat4& matrix);
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace tumble
