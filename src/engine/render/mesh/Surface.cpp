/*
 * Replace measures new triangles at once but leaves their upload to the next Draw, which makes the
 * buffer if there is none and copies the triangles over only when they are new to it.
 */
#include "engine/render/mesh/Surface.h"

namespace tumble {

void Surface::Replace(Geometry geometry) {
  _geometry = std::move(geometry);
  _bounds = _geometry.Measure();
  _isUploaded = false;
}

void Surface::Draw() const {
  if (!_buffer) {
    _buffer = gl::TriangleBuffer(
        sizeof(Vertex),
        {{3, offsetof(Vertex, Position)}, {3, offsetof(Vertex, Normal)}, {4, offsetof(Vertex, Tint), true}});
    _isUploaded = false;
  }
  if (!_isUploaded) _buffer.Upload(std::as_bytes(std::span(_geometry.Vertices)), _geometry.Indices);
  _isUploaded = true;
  _buffer.Draw(0, _geometry.Indices.size());
}

}  // namespace tumble
