/*
 * Joins the settings of a preview with the studio that keeps a copy of them and owns the window,
 * engine and display it draws with.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "platform/desktop/Window.h"

namespace tumble {

struct StudioSettings {
  std::string Subject;
  std::vector<std::string> Scenery;
  std::string ExtraResources;
  // Keep two values here and three in Eye and Target, which are read without a length check.
  std::vector<int> Size{512, 512};
  std::vector<float> Eye{2.2f, 2.2f, 4.5f};
  std::vector<float> Target{0, 0.9f, 0};
  float FieldOfView = 30;
  bool IsTransparent = false;
  std::string State;
  std::vector<int> Layers;
};

// A windowless engine with one template in front of a camera.
class Studio {
 public:
  explicit Studio(const StudioSettings& settings);

  void Wait(float seconds);
  void TurnSubject(float degrees) { _subject->Rotate({0, degrees, 0}); }
  Picture Shoot();
  size_t TriangleCount() const;

 private:
  void PlaceCamera(Node& stage);
  void StartAnimation() const;

  StudioSettings _settings;
  // Built before the engine and the display, and destroyed after them, by the order of these
  // members.
  Window _window;
  Engine _engine;
  Display _display{EdgeSmoothing::Multisampling};
  Ref<Node> _subject;
  Ref<Camera> _camera;
};

}  // namespace tumble
