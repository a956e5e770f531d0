/*
 * Builds a small scene in an offscreen window and turns it into pictures on request. The
 * constructor does all the setting up: scenery and subject go under one stage node, then come the
 * camera and the animators. After that the caller alternates between letting time pass, turning
 * the subject and shooting. An opaque picture is captured from the display, a transparent one is
 * read from an enlarged texture and scaled down.
 */
#include "Studio.h"

#include <glm/gtc/type_ptr.hpp>

#include "app/GameComponents.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "platform/desktop/PackageDirectory.h"

namespace tumble {

namespace {

constexpr float LongestStep = 1.0f / 60;
// Textures are not multisampled, so a transparent picture is drawn this much larger and scaled down.
constexpr int Oversampling = 4;

Node& Instantiate(const std::string& path, Node& parent) {
  const auto loaded = Resources::Load<Template>(path);
  if (!loaded) throw std::runtime_error("there is no template " + path);
  return loaded->Instantiate(&parent);
}

// Also goes from premultiplied alpha to the straight alpha of a PNG.
Picture ScaledDown(const Picture& large) {
  Picture small{large.Width / Oversampling, large.Height / Oversampling};
  for (int y = 0; y < small.Height; ++y) {
    for (int x = 0; x < small.Width; ++x) {
      Vec4 sum(0);
      for (int i = 0; i < Oversampling * Oversampling; ++i) {
        // Walks the square of 16 samples line by line: i = 6 is column 2 of row 1.
        sum += ToVector(large.At(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling));
      }
      // The colours already carry their alpha, so dividing by the summed alpha restores them. Four
      // opaque red samples among 16 empty ones' places sum to (4, 0, 0, 4), which gives full red
      // with alpha 0.25. A pixel without any alpha becomes clear black and avoids a division by
      // zero.
      const Vec4 pixel(sum.a > 0 ? Vec3(sum) / sum.a : Vec3(0), sum.a / (Oversampling * Oversampling));
      // The limit keeps a colour brighter than its alpha from wrapping around in a byte.
      for (int channel = 0; channel < 4; ++channel)
        small.Bytes.push_back(uint8_t(std::lround(std::min(pixel[channel], 1.0f) * 255)));
    }
  }
  return small;
}

}  // namespace

Studio::Studio(const StudioSettings& settings)
    : _settings(settings),
      _window({.Width = settings.Size[0], .Height = settings.Size[1], .IsOffscreen = true}),
      _engine({.ResourceRoot = PackageDirectory() / "resources"}) {
  RegisterGameComponents();
  // Must precede the first Instantiate, or templates from this folder would not be found.
  if (!settings.ExtraResources.empty()) Resources::AddRoot(settings.ExtraResources);
  _window.PumpEvents();

  Node& stage = Node::Create("Stage");
  for (const std::string& path : settings.Scenery) Instantiate(path, stage);
  // The subject hangs on a node of its own, so turning it leaves the scenery and the template's
  // own transform alone. The animation settings and the triangle count start from this node too
  // and pass over the scenery.
  _subject = Node::Create("Turntable", &stage);
  Node& subject = Instantiate(settings.Subject, *_subject);
  // A widget shows only on a canvas.
  if (subject.Get<Rect>() && !subject.Get<Canvas>()) _subject->Add<Canvas>();
  PlaceCamera(stage);
  StartAnimation();
}

void Studio::PlaceCamera(Node& stage) {
  Node& node = Node::Create("Camera", &stage);
  node.SetPosition(glm::make_vec3(_settings.Eye.data()));
  // Needs the position set before it, as the direction depends on where the node stands.
  node.LookAt(glm::make_vec3(_settings.Target.data()));
  _camera = node.Add<Camera>();
  _camera->FieldOfView = _settings.FieldOfView;
  if (!_settings.IsTransparent) return;
  _camera->SetStage(&stage);
  const glm::ivec2 size = glm::make_vec2(_settings.Size.data()) * Oversampling;
  _camera->TargetTexture = std::make_shared<RenderTexture>(size.x, size.y, 24);
}

void Studio::StartAnimation() const {
  for (Animator* animator : _subject->GetAllInChildren<Animator>()) {
    if (!_settings.State.empty()) animator->Play(_settings.State, Animator::AnyLayer, 0);
    for (const int layer : _settings.Layers) animator->SetLayerWeight(layer, 1);
  }
}

void Studio::Wait(float seconds) {
  // Even a wait of 0 makes one step. A wait of 0.04 seconds is 2.4 longest steps, so it becomes
  // three equal ones of about 0.0133.
  const int steps = std::max(1, Truncate(std::ceil(seconds / LongestStep)));
  for (int step = 0; step < steps; ++step) _engine.Step(seconds / float(steps));
}

Picture Studio::Shoot() {
  _display.Draw();
  return _camera->TargetTexture ? ScaledDown(_camera->TargetTexture->Read()) : _display.Capture();
}

size_t Studio::TriangleCount() const {
  size_t corners = 0;
  for (const MeshRenderer* renderer : _subject->GetAllInChildren<MeshRenderer>()) {
    // A renderer may have no mesh. A mesh used by two renderers counts twice, as it is drawn
    // twice.
    if (!renderer->GetMesh()) continue;
    for (const auto& [slot, surface] : renderer->GetMesh()->Surfaces())
      corners += surface.Triangles().Indices.size();
  }
  return corners / 3;
}

}  // namespace tumble
