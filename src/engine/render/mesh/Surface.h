#pragma once

#include "engine/render/gl/TriangleBuffer.h"
#include "engine/render/mesh/Geometry.h"

namespace tumble {

// Triangles that are drawn in one call. They go to the graphics device when they are first drawn.
class Surface {
 public:
  Surface() = default;
  explicit Surface(Geometry geometry) { Replace(std::move(geometry)); }

  void Replace(Geometry geometry);
  const Geometry& Triangles() const { return _geometry; }
  const Bounds& LocalBounds() const { return _bounds; }
  bool IsEmpty() const { return _geometry.Indices.empty(); }

  void Draw() const;

 private:
  Geometry _geometry;
  Bounds _bounds;
  mutable gl::TriangleBuffer _buffer;
  mutable bool _isUploaded = false;
};

}  // namespace tumble
