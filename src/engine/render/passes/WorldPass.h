#pragma once

#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/SurfacePass.h"

namespace tumble {

class Camera;

// Draws what the cameras see: first into their textures, then into the window. It leaves the window bound,
// with depth testing, culling and blending off.
class WorldPass {
 public:
  void Draw(int width, int height);

 private:
  void DrawPreview(const Camera& camera);
  void DrawMain(const Camera& camera, int width, int height);
  void ResolveToWindow(int width, int height);
  void DrawLayers(const DrawList& list, bool isOutdoors);

  gl::Texture _noise;
  ShadowPass _shadows;
  SkyPass _sky;
  SurfacePass _surfaces;
  gl::Framebuffer _multisampled;
  gl::Framebuffer _resolved;
};

}  // namespace tumble
