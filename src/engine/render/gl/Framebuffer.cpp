/*
 * Sets up framebuffers to draw into, in one of two ways. With one sample the drawing lands
 * directly in a texture; with more it lands in a renderbuffer, which no shader can sample, and
 * CopyToBound resolves it into another framebuffer. Construction leaves the new framebuffer bound,
 * so an earlier target has to be bound again.
 */
#include "engine/render/gl/Framebuffer.h"

#include <stdexcept>

#include <GLES3/gl3.h>

namespace tumble::gl {

namespace {

// Attaches to whatever framebuffer is bound, so Bind comes first. The storage lives as long as the
// returned Handle.
Handle AttachStorage(GLenum attachment, GLenum format, const FramebufferSettings& settings) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  const int samples = settings.Samples > 1 ? settings.Samples : 0;
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, settings.Width, settings.Height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
  return {id, [](GLuint storage) { glDeleteRenderbuffers(1, &storage); }};
}

}  // namespace

Framebuffer::Framebuffer(const FramebufferSettings& settings) : _settings(settings) {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  // Owned at once, so that it is deleted even if the check at the end throws.
  _framebuffer = Handle(id, [](GLuint framebuffer) { glDeleteFramebuffers(1, &framebuffer); });
  Bind();

  if (settings.Samples > 1) {
    _samples = AttachStorage(GL_COLOR_ATTACHMENT0, settings.Format == PixelFormat::Rgb ? GL_RGB8 : GL_RGBA8,
                             settings);
  } else {
    _picture = Texture({.Width = settings.Width, .Height = settings.Height, .Format = settings.Format});
    const GLenum attachment =
        settings.Format == PixelFormat::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _picture.Id(), 0);
  }
  // Takes its sample count from the same settings as the colour, since attachments with different
  // counts make a framebuffer incomplete.
  if (settings.DepthBits > 0) {
    const GLenum format = settings.DepthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
    _depth = AttachStorage(GL_DEPTH_ATTACHMENT, format, settings);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver refuses a picture to draw into");
  }
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
  glViewport(0, 0, _settings.Width, _settings.Height);
}

void Framebuffer::BindWindow(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

void Framebuffer::CopyToBound() const {
  const int width = _settings.Width;
  const int height = _settings.Height;
  // Changes the read binding alone, which leaves the caller's target in place for drawing. GL
  // resolves samples only between equal rectangles.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace tumble::gl
