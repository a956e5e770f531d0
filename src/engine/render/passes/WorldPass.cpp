/*
 * Draws a frame: first the previews, each into its camera's texture, then the main camera's world
 * into the window. For each camera the renderers on its stage are gathered into a sorted list,
 * whose layers are drawn in a fixed order. The main camera also gets a shadow map, sky and
 * smoothed edges, which previews go without. With no main camera, the frame goes to warming up
 * shaders and the window is cleared.
 */
#include "engine/render/passes/WorldPass.h"

#include <GLES3/gl3.h>

#include "engine/core/GameTime.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/passes/NoiseTexture.h"
#include "engine/render/passes/ScreenTriangle.h"
#include "engine/scene/ActiveSet.h"

namespace tumble {

namespace {

// A preview is lit from above its camera's left shoulder, and more neutrally than the world.
const Vec3 StudioLamp{-0.45f, 0.6f, -0.7f};
constexpr Color StudioSkylight = Color::FromBytes(0xC8, 0xD2, 0xEC);
constexpr Color StudioGroundlight = Color::FromBytes(0x9A, 0x9C, 0xC0);

const Material CommonMaterials[] = {{},
                                    {.Gloss = 1},
                                    {.IsShadowed = false},
                                    {.Shader = Shading::Snow},
                                    {.Shader = Shading::Unlit},
                                    {.Shader = Shading::Water, .IsShadowed = false},
                                    {.Pattern = SurfacePattern::Stripes}};

// Leads from a node to its stage, or to the world when there is none. Going up the local poses works also
// while the stage is scaled to nothing.
Mat4 ModelOf(const Node& node, const Node* stage) {
  if (!stage) return node.WorldMatrix();
  Mat4 model(1);
  for (const Node* step = &node; step && step != stage; step = step->Parent()) {
    // Parents multiply from the left, and the stage's own pose stays out: a node at x 1 under an
    // unturned, unscaled parent at x 2 comes to x 3, wherever the stage is.
    model = PoseMatrix(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * model;
  }
  return model;
}

View ViewOf(const Camera& camera, float aspect) {
  Mat4 pose = ModelOf(camera.GetNode(), camera.Stage());
  // Without its scale the pose only turns and moves, so a scaled parent doesn't stretch the
  // picture.
  for (int axis = 0; axis < 3; ++axis) pose[axis] = NormalizeOrZero(pose[axis]);
  View view{pose, camera.Projection(aspect) * glm::inverse(pose)};
  if (camera.Stage()) {
    view.Light = {.TowardSun = glm::mat3(pose) * StudioLamp,
                  .Skylight = StudioSkylight,
                  .Groundlight = StudioGroundlight};
  } else if (const Environment* environment = Environment::Current();
             environment && environment->SkyMaterial) {
    view.Light = environment->SkyMaterial->SkyLook;
  }
  return view;
}

DrawList Gather(const Camera& camera, int width, int height) {
  std::vector<const Node*> stages;
  ActiveSet<Camera>::ForEach([&](const Camera& other) {
    if (other.Stage()) stages.push_back(other.Stage());
  });
  // A node below no stage gives null, just as Stage() does for a camera that shows the world.
  // Comparing the two keeps preview nodes out of the world and world nodes out of previews.
  const auto stageOf = [&](const Node& node) -> const Node* {
    const auto found = std::ranges::find_if(stages, [&](const Node* stage) { return node.IsBelow(*stage); });
    return found == stages.end() ? nullptr : *found;
  };

  const View view = ViewOf(camera, float(width) / float(height));
  DrawList list(view, ShadowPass::SunProjection(view));
  ActiveSet<Renderer>::ForEach([&](const Renderer& renderer) {
    const Node& node = renderer.GetNode();
    if (stageOf(node) == camera.Stage()) renderer.Submit(list, ModelOf(node, camera.Stage()));
  });
  list.Sort();
  return list;
}

}  // namespace

void WorldPass::Draw(int width, int height) {
  // Clearing obeys the scissor rectangle too, so it must be off before any target is cleared.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glClearColor(0, 0, 0, 0);

  ActiveSet<Camera>::ForEach([&](const Camera& camera) {
    if (camera.Stage() && camera.TargetTexture && !camera.TargetTexture->IsReleased()) DrawPreview(camera);
  });
  if (const Camera* camera = Camera::Main()) return DrawMain(Gather(*camera, width, height), width, height);

  WarmUp(width, height);
  // A preview's target may still be bound here. The clearing also wipes out what WarmUp has drawn.
  gl::Framebuffer::BindWindow(width, height);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Drivers compile a shader when it first draws. One common kind a frame, while there is no world to show,
// spares the world's first frame that wait.
void WorldPass::WarmUp(int width, int height) {
  if (_warmUpStep == std::size(CommonMaterials)) return;
  constexpr float Speck = 0.01f;
  const Surface triangle(ScreenTriangle());
  DrawList list({.Pose = Mat4(1), .ViewProjection = Mat4(1)}, Mat4(1));
  list.Add({.Shape = &triangle,
            .Look = &CommonMaterials[_warmUpStep++],
            .Model = PoseMatrix(Vec3(0), NoRotation, Vec3(Speck)),
            .ShadowShape = &triangle});
  DrawMain(list, width, height);
}

void WorldPass::DrawPreview(const Camera& camera) {
  RenderTexture& target = *camera.TargetTexture;
  const DrawList list = Gather(camera, target.Width(), target.Height());
  target.BindAsTarget();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawLayers(list, false);
}

void WorldPass::DrawMain(const DrawList& list, int width, int height) {
  // This binds the shadow map as its target, so it has to run before `_target` is bound, and
  // DrawLayers reads the finished map.
  _shadows.Draw(list);
  _target.Bind(width, height);
  // The sky covers whatever is left, so the colour needs no clearing.
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawLayers(list, true);
  _target.ShowInWindow();
}

void WorldPass::DrawLayers(const DrawList& list, bool isOutdoors) {
  if (!_noise) _noise = MakeNoiseTexture();
  // Bound again each time, because the edge filter puts its picture into the same unit.
  _noise.Bind();
  const auto seconds = float(GameTime::Now());
  _surfaces.Begin(list.GetView(), isOutdoors ? &_shadows.Map() : nullptr, seconds);
  const auto drawBlended = [&](Layer layer, GLenum depthTest) {
    glEnable(GL_BLEND);
    // Alpha has factors of its own, so that a preview's texture keeps its coverage: 0.5 over an
    // empty 0 gives 0.5, where the colour's factors would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces leave the depths alone, so they don't hide one another. Writing must be on
    // again before the next depth clear, which obeys this mask.
    glDepthMask(GL_FALSE);
    glDepthFunc(depthTest);
    _surfaces.Draw(list.Visible(layer));
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  };

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  _surfaces.Draw(list.Visible(Layer::Ground));
  // Trails lie under the ground, and show just where it hides them.
  drawBlended(Layer::Trail, GL_GREATER);
  // Solids come after the trails, which would otherwise show through them as they do through the
  // ground.
  _surfaces.Draw(list.Visible(Layer::Solid));
  // The sky comes after the solids, to fill only what they leave, and before the translucent
  // layer, which must blend over it.
  if (isOutdoors) _sky.Draw(list.GetView(), seconds);
  drawBlended(Layer::Translucent, GL_LEQUAL);
  // ShowInWindow needs both of these off.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

}  // namespace tumble
