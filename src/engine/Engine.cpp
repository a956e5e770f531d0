#include "engine/Engine.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/GameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Systems.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CameraDirector.h"
#include "engine/motion/MotionComponents.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiInput.h"

namespace tumble {

Engine::Engine(const EngineSettings& settings) {
  Resources::AddRoot(settings.ResourceRoot);
  Random::Seed(settings.Seed);
  RegisterRenderComponents();
  RegisterUiComponents();
  RegisterAudioComponents();
  RegisterMotionComponents();
  RegisterPhysicsComponents();
}

Engine::~Engine() {
  System<World>().DestroyEverything();
  EndSystems();
}

void Engine::Step(float realSeconds) {
  World& world = System<World>();
  GameTime::BeginFrame(realSeconds);
  Input::BeginFrame();

  // The start hooks come first, since they wire up the buttons that the input may be for.
  world.RunFirstFrameHooks();
  System<UiInput>().Dispatch();

  world.RunFrameHooks();

  System<Scheduler>().ResumeAll();
  Tween::AdvanceAll();
  Animator::AdvanceAll();
  Collider::ReportContacts();

  world.RunLateFrameHooks();
  CameraDirector::AdvanceAll(GameTime::Delta());

  world.DestroyDoomed();
  Scenes::RunPendingLoads();
  // A scene that has just been loaded is drawn before its first frame, and needs its camera in place.
  CameraDirector::AdvanceAll(0);
}

void Engine::SetPaused(bool isPaused) { System<World>().RunPauseHooks(isPaused); }

}  // namespace tumble
