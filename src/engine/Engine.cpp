#include "engine/Engine.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/GameTime.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Systems.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace tumble {

Engine::Engine(const EngineSettings& settings) {
  Resources::AddRoot(settings.ResourceRoot);
  Random::Seed(settings.Seed);
  RegisterRenderComponents();
  RegisterAudioComponents();
}

Engine::~Engine() {
  System<World>().DestroyEverything();
  EndSystems();
}

void Engine::Step(float realSeconds) {
  World& world = System<World>();
  GameTime::BeginFrame(realSeconds);
  Input::BeginFrame();

  world.RunFirstFrameHooks();

  world.RunFrameHooks();

  System<Scheduler>().ResumeAll();

  world.RunLateFrameHooks();

  world.DestroyDoomed();
  Scenes::RunPendingLoads();
}

void Engine::SetPaused(bool isPaused) { System<World>().RunPauseHooks(isPaused); }

}  // namespace tumble
