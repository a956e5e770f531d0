#pragma once

#include "engine/render/EdgeSmoothing.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/mesh/Surface.h"

namespace tumble {

// The picture that the main camera draws into, which reaches the window with smooth edges.
class SmoothTarget {
 public:
  explicit SmoothTarget(EdgeSmoothing smoothing);

  void Bind(int width, int height);
  // Leaves the window bound. Depth testing and culling must be off.
  void ShowInWindow();

 private:
  void BindWindow() const;
  void Resolve();
  void Filter();

  bool _isMultisampled;
  gl::Framebuffer _picture;
  gl::Framebuffer _resolved;
  gl::Shader _filter;
  Surface _screen;
};

}  // namespace tumble
