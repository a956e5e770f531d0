#pragma once

#include <memory>

#include "engine/render/EdgeSmoothing.h"
#include "engine/render/Picture.h"

namespace tumble {

// Draws the running engine's world and screens into the GL context, which must be current for as long as the
// display lives. Drawing only reads, so the game runs the same without one.
class Display {
 public:
  explicit Display(EdgeSmoothing smoothing = EdgeSmoothing::Automatic);
  ~Display();

  // Draws one frame of the size Screen::Size(). Showing it is the window's job.
  void Draw();
  // The frame just drawn. Call it before the window shows that frame.
  Picture Capture() const;
  // Waits until the frame has really been drawn, for whoever times it without showing it.
  void Finish() const;

 private:
  struct Passes;
  std::unique_ptr<Passes> _passes;
};

}  // namespace tumble
