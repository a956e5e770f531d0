#pragma once

#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/SmoothTarget.h"
#include "engine/render/passes/SurfacePass.h"

namespace tumble {

class Camera;

// Draws what the cameras see: first into their textures, then into the window. It leaves the window bound,
// with depth testing, culling and blending off.
class WorldPass {
 public:
  explicit WorldPass(EdgeSmoothing smoothing) : _target(smoothing) {}

  void Draw(int width, int height);

 private:
  void DrawPreview(const Camera& camera);
  void WarmUp(int width, int height);
  void DrawMain(const DrawList& list, int width, int height);
  void DrawLayers(const DrawList& list, bool isOutdoors);

  gl::Texture _noise;
  ShadowPass _shadows;
  SkyPass _sky;
  SurfacePass _surfaces;
  SmoothTarget _target;
  size_t _warmUpStep = 0;
};

}  // namespace tumble
