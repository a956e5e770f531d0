#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/ActiveSet.h"

namespace tumble {

World::World() {
  _top->_isWorld = true;
  _top->_isActiveInWorld = true;
}

void World::RunFirstFrameHooks() {
  // What a hook creates is started in the same round.
  while (!_unstarted.empty()) {
    for (Component* component : std::exchange(_unstarted, {})) {
      if (!component || !component->_isRunning || component->_node->_isDoomed) continue;
      if (!std::exchange(component->_isStarted, true)) component->OnFirstFrame();
    }
  }
}

void World::RunFrameHooks() {
  ActiveSet<Component>::ForEach([](Component& component) {
    if (!component.TakesFrames()) return;
    component.OnFrame();
    component._frame.Emit();
  });
}

void World::RunLateFrameHooks() {
  ActiveSet<Component>::ForEach([](Component& component) {
    if (!component.TakesFrames()) return;
    component.OnLateFrame();
    component._lateFrame.Emit();
  });
}

void World::RunPauseHooks(bool isPaused) {
  ActiveSet<Component>::ForEach([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::DestroyDoomed() {
  // A destruction hook may doom more.
  while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
    for (Component* component : std::exchange(_doomedComponents, {})) {
      if (!component) continue;
      component->Shutdown();
      std::erase_if(component->_node->_components, [&](const auto& held) { return held.get() == component; });
    }
    for (Node* node : std::exchange(_doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
}

void World::DestroyNow(Node& node) {
  // A destruction hook may add to the tree, and what it adds must be shut down as well.
  for (bool isClean = false; !isClean;) {
    isClean = true;
    for (Component* component : node.AllComponents()) {
      isClean = isClean && component->_isShutDown;
      component->Shutdown();
    }
  }
  node.VisitTree([](Node& each) { each.EndLife(); });
  node.Detach();
}

void World::AddScene(const Template& scene) {
  const auto root = scene.Copy();
  std::vector<Component*> components = root->AllComponents();
  components.erase(components.begin(), components.begin() + std::ssize(root->_components));
  for (auto& child : std::exchange(root->_children, {})) {
    child->_origin = root->_origin;
    _top->Adopt(std::move(child)).VisitTree([](Node& node) {
      node._isActiveInWorld = node._isActive && node._parent->_isActiveInWorld;
    });
  }
  for (Component* component : components) component->FollowActivity();
}

void World::DestroyScenes() {
  // What the destruction hooks put into the world belongs to the old scenes too.
  do {
    for (const auto& node : _top->_children) {
      if (!node->_isKept) node->Destroy();
    }
    DestroyDoomed();
  } while (!std::ranges::all_of(_top->_children, &Node::_isKept));
}

void World::DestroyEverything() {
  DestroyScenes();
  while (!_top->_children.empty()) DestroyNow(*_top->_children.back());
}

}  // namespace tumble
