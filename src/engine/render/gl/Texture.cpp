/*
 * Creates 2D textures whose size and format are fixed from the start, and fills them from memory.
 * GL acts on the texture bound to the active unit, so the constructor and Update bind first; both
 * therefore select unit 0 and replace what was bound there.
 */
#include "engine/render/gl/Texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

namespace tumble::gl {

namespace {

// Sized formats, since glTexStorage2D takes no others.
GLenum StorageOf(PixelFormat format) {
  if (format == PixelFormat::Depth) return GL_DEPTH_COMPONENT16;
  if (format == PixelFormat::Red) return GL_R8;
  return format == PixelFormat::Rgb ? GL_RGB8 : GL_RGBA8;
}

}  // namespace

Texture::Texture(const TextureSettings& settings, const void* pixels) : _settings(settings) {
  GLuint id = 0;
  glGenTextures(1, &id);
  _texture = Handle(id, [](GLuint texture) { glDeleteTextures(1, &texture); });
  Bind();

  // Counts the halvings down to one pixel: a longer side of 256 or 300 gives 9 levels.
  const int levels = settings.HasMipmaps ? int(std::bit_width(unsigned(std::max(Width(), Height())))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(settings.Format), Width(), Height());
  const GLint wrap = settings.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // Makes a lookup return the result of a depth comparison, which sampler2DShadow requires.
  if (settings.Format == PixelFormat::Depth) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  }
  if (pixels) Update(0, 0, Width(), Height(), pixels);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
  Bind();
  // GL's default of 4 would take a row of 5 one-byte pixels to be 8 bytes long.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum layout = _settings.Format == PixelFormat::Red ? GL_RED : GL_RGBA;
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
  // Renews the smaller levels even when only a part of the picture changed.
  if (_settings.HasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Id());
}

}  // namespace tumble::gl
