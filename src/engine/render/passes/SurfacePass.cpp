/*
 * Draws items one after another, each with a shader program that has just the features its
 * material and the current shadows call for. Begin stores the view and time and must come before
 * Draw. Programs are built at first use and kept. Each gets the view's uniforms at its first use
 * after a Begin, while the material's are set for each item.
 */
#include "engine/render/passes/SurfacePass.h"

#include <GLES3/gl3.h>

#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/SkyPass.h"

namespace tumble {

namespace {

// Unit 0 belongs to the noise texture, whose sampler isn't set here because uniforms start at 0.
constexpr int ShadowMapUnit = 1;
constexpr int GlyphUnit = 2;
// How wide the noise texture lies in the world at a grain of 1.
constexpr float NoiseTileSize = 14;

// Turns a cell size in world units into cells per unit of the unscaled shape, so that scaling adds
// cells instead of stretching them: a scale of 2 with cells of 0.5 gives 4. A size of 0 gives 0,
// and the pattern then doesn't change along that axis.
Vec3 CellsPerUnit(Vec3 cell, const Mat4& model) {
  Vec3 cells(0);
  for (int axis = 0; axis < 3; ++axis) {
    if (cell[axis] != 0) cells[axis] = glm::length(Vec3(model[axis])) / cell[axis];
  }
  return cells;
}

}  // namespace

void SurfacePass::Begin(const View& view, const gl::Texture* shadowMap, float seconds) {
  _view = view;
  _hasShadows = shadowMap != nullptr;
  _seconds = seconds;
  if (shadowMap) shadowMap->Bind(ShadowMapUnit);
  for (auto& [features, program] : _programs) program.KnowsView = false;
}

void SurfacePass::Draw(std::span<const DrawItem> items) {
  for (const DrawItem& item : items) {
    const gl::Shader& shader = UseShaderFor(item);
    SetMaterial(shader, item);
    shader.Set("model", item.Model);
    shader.Set("normalMatrix", NormalMatrix(item.Model));
    if (item.Glyphs) item.Glyphs->Bind(GlyphUnit);
    item.Look->IsTwoSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    // A mirroring matrix turns clockwise triangles counterclockwise, so the front face flips with
    // it.
    glFrontFace(IsMirroring(item.Model) ? GL_CCW : GL_CW);
    item.Shape->Draw();
  }
}

const gl::Shader& SurfacePass::UseShaderFor(const DrawItem& item) {
  const Material& material = *item.Look;
  // These two kinds of shading ignore the sun, so materials that differ only in gloss, rim or
  // shadows can share a program.
  const bool isLit = material.Shader != Shading::Unlit && material.Shader != Shading::Magma;
  const SurfaceFeatures features{.Shader = material.Shader,
                                 .Pattern = material.Pattern,
                                 .IsShiny = isLit && (material.Gloss > 0 || material.Rim > 0),
                                 .IsShadowed = isLit && _hasShadows && material.IsShadowed,
                                 .IsTwoSided = isLit && material.IsTwoSided,
                                 .IsText = item.Glyphs != nullptr};
  Program& program = _programs[features];
  if (!program.Shader) program.Shader = MakeSurfaceShader(features);
  program.Shader.Use();
  if (!program.KnowsView) SetView(program.Shader);
  program.KnowsView = true;
  // The reference stays valid, since a std::map doesn't move its entries when it grows.
  return program.Shader;
}

void SurfacePass::SetView(const gl::Shader& shader) const {
  const Sky& sky = _view.Light;
  shader.Set("shadowMap", ShadowMapUnit);
  shader.Set("glyphs", GlyphUnit);
  shader.Set("viewProjection", _view.ViewProjection);
  shader.Set("sunProjection", ShadowPass::SunProjection(_view));
  shader.Set("towardSun", NormalizeOrZero(sky.TowardSun));
  shader.Set("sunlight", sky.Sunlight);
  shader.Set("skylight", sky.Skylight);
  shader.Set("groundlight", sky.Groundlight);
  SkyPass::SetBackdrop(shader, _view, _seconds);
  shader.Set("hazeRange", sky.Haze);
}

void SurfacePass::SetMaterial(const gl::Shader& shader, const DrawItem& item) const {
  const Material& material = *item.Look;
  const float grainScale = 1 / (NoiseTileSize * material.Grain);
  shader.Set("mainColor", material.MainColor);
  shader.Set("accent", material.Accent);
  shader.Set("grainScale", grainScale);
  shader.Set("flowed", material.Flow * (_seconds * grainScale));
  shader.Set("cellsPerUnit", CellsPerUnit(material.Cell, item.Model));
  shader.Set("gloss", material.Gloss);
  shader.Set("rim", material.Rim);
  shader.Set("rimColor", material.RimColor);
  shader.Set("glow", material.Glow);
}

}  // namespace tumble
