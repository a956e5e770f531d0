/*
 * Joins platform, engine, window and picture into one game that is driven frame by frame from
 * outside. Start must come before Step, and OpenWindow before Draw, while Step also runs without a
 * window.
 */
#include "app/Application.h"

#include <random>
#include <utility>

#include "app/GameComponents.h"
#include "data/master/DBModel.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/PackageDirectory.h"
#include "race/course/CourseCheck.h"

namespace tumble {

// The optional itself is tested, so a given seed of 0 counts as a seed.
Application::Application(const Options& options)
    : _seed(options.Seed ? *options.Seed : std::random_device()()), _platform(options.Desktop) {}

void Application::Start(std::string_view scene) {
  _engine.emplace(EngineSettings{.ResourceRoot = PackageDirectory() / "resources", .Seed = _seed});
  RegisterGameComponents();
  // No master is stored that a race could not be built from, which the race alone can tell.
  DBModel::I().Game.StageCheck = FindUnraceableStages;
  Scenes::Load(scene);
}

Window& Application::OpenWindow(const WindowSettings& settings) {
  _window.emplace(settings);
  _display.emplace();
  return *_window;
}

void Application::Step(float realSeconds) {
  if (_window) _window->PumpEvents();
  Services().Poll(realSeconds);
  _engine->Step(realSeconds);
}

void Application::Draw() { _display.value().Draw(); }

void Application::SetInBackground(bool isInBackground) {
  // The exchange yields the former state, so the engine hears only of changes and a repeated call
  // does nothing.
  if (std::exchange(_isInBackground, isInBackground) != isInBackground) _engine->SetPaused(isInBackground);
}

}  // namespace tumble
