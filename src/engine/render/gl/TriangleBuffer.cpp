/*
 * Keeps indexed triangles in two buffers under one vertex array. The array remembers the
 * attributes and the index buffer, so Draw binds nothing else. Upload also binds the vertex
 * buffer, because the GL_ARRAY_BUFFER binding is not part of the array's state.
 */
#include "engine/render/gl/TriangleBuffer.h"

#include <GLES3/gl3.h>

namespace tumble::gl {

namespace {

Handle MakeBoundBuffer(GLenum target) {
  GLuint id = 0;
  glGenBuffers(1, &id);
  glBindBuffer(target, id);
  return {id, [](GLuint buffer) { glDeleteBuffers(1, &buffer); }};
}

}  // namespace

TriangleBuffer::TriangleBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes) {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  _layout = Handle(id, [](GLuint layout) { glDeleteVertexArrays(1, &layout); });
  glBindVertexArray(id);
  // Both are made while the array is bound: it records the index buffer right here, and the vertex
  // buffer with each glVertexAttribPointer below.
  _vertices = MakeBoundBuffer(GL_ARRAY_BUFFER);
  _indices = MakeBoundBuffer(GL_ELEMENT_ARRAY_BUFFER);

  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // IsBytes also switches on normalising, by which 255 arrives as 1.
    glVertexAttribPointer(location++, attribute.Count, attribute.IsBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          attribute.IsBytes, GLsizei(vertexSize),
                          reinterpret_cast<const void*>(attribute.Offset));
  }
}

void TriangleBuffer::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
  glBindVertexArray(_layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

// Counts in indices, while GL wants an offset in bytes: a first index of 6 becomes 24.
void TriangleBuffer::Draw(size_t firstIndex, size_t indexCount) const {
  glBindVertexArray(_layout.Id());
  glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace tumble::gl
