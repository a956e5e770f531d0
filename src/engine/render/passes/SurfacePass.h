#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/passes/SurfaceShader.h"

namespace tumble {

// Draws the items of a list with their materials. The noise texture is bound to unit 0.
class SurfacePass {
 public:
  // Holds for the calls of Draw that follow. Without a shadow map there are no shadows.
  void Begin(const View& view, const gl::Texture* shadowMap, float seconds);
  void Draw(std::span<const DrawItem> items);

 private:
  struct Program {
    gl::Shader Shader;
    bool KnowsView = false;
  };

  const gl::Shader& UseShaderFor(const DrawItem& item);
  void SetView(const gl::Shader& shader) const;
  void SetMaterial(const gl::Shader& shader, const DrawItem& item) const;

  std::map<SurfaceFeatures, Program> _programs;
  View _view;
  bool _hasShadows = false;
  float _seconds = 0;
};

}  // namespace tumble
