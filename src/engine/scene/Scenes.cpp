#include "engine/scene/Scenes.h"

#include "engine/core/Systems.h"
#include "engine/scene/World.h"

namespace tumble {
namespace {

struct SceneRequest {
  std::string Name;
  bool ReplacesAll = false;
};

struct SceneState {
  std::vector<SceneRequest> Requests;
  std::string ActiveName;
  Subject<> Unloaded;
};

SceneState& State() { return System<SceneState>(); }

}  // namespace

void Scenes::Load(std::string_view name) { State().Requests = {{std::string(name), true}}; }
void Scenes::LoadOnTop(std::string_view name) { State().Requests.push_back({std::string(name), false}); }
const std::string& Scenes::ActiveName() { return State().ActiveName; }
const Subject<>& Scenes::Unloaded() { return State().Unloaded; }
Node& Scenes::Top() { return System<World>().Top(); }

void Scenes::RunPendingLoads() {
  World& world = System<World>();
  for (const SceneRequest& request : std::exchange(State().Requests, {})) {
    const auto scene = Resources::Load<Template>("Scenes/" + request.Name);
    if (!scene) throw DataError("Scenes/" + request.Name + ".json: no such scene");
    if (request.ReplacesAll) {
      world.DestroyScenes();
      State().ActiveName = request.Name;
      State().Unloaded.Emit();
    }
    world.AddScene(*scene);
    // What removes itself on creation is never seen.
    world.DestroyDoomed();
  }
}

}  // namespace tumble
