#include "engine/Display.h"

#include <GLES3/gl3.h>

#include "engine/core/Screen.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/passes/WorldPass.h"
#include "engine/ui/Painter.h"

namespace tumble {

namespace {
glm::ivec2 FrameSize() { return glm::max(glm::ivec2(Screen::Size()), 1); }
}  // namespace

struct Display::Passes {
  explicit Passes(EdgeSmoothing smoothing) : World(smoothing) {}

  // First, so that it ends after the others have given their GL objects back.
  gl::ContextLifetime Context;
  WorldPass World;
  Painter Screens;
};

Display::Display(EdgeSmoothing smoothing) : _passes(std::make_unique<Passes>(smoothing)) {}
Display::~Display() = default;

void Display::Draw() {
  _passes->World.Draw(FrameSize().x, FrameSize().y);
  _passes->Screens.DrawCanvases();
}

void Display::Finish() const { glFinish(); }

Picture Display::Capture() const {
  gl::Framebuffer::BindWindow(FrameSize().x, FrameSize().y);
  Picture picture = Picture::Read(FrameSize().x, FrameSize().y);
  // A window is opaque, whatever blending has left in its alpha channel.
  for (size_t alpha = 3; alpha < picture.Bytes.size(); alpha += 4) picture.Bytes[alpha] = 255;
  return picture;
}

}  // namespace tumble
