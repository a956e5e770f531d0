#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace tumble {

// Holds every live node and runs the components' hooks. The engine drives it; the game goes through Scenes.
class World {
 public:
  World();

  // The unnamed node that the scenes' top nodes hang from.
  Node& Top() { return *_top; }

  void StartLater(Component& component) { _unstarted.emplace_back(component); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
  void DestroyLater(Node& node) { _doomedNodes.emplace_back(node); }

  void RunFirstFrameHooks();
  void RunFrameHooks();
  void RunLateFrameHooks();
  void RunPauseHooks(bool isPaused);
  void DestroyDoomed();

  // Puts the children of the scene's root into the world together.
  void AddScene(const Template& scene);
  void DestroyScenes();
  // Takes the kept nodes too.
  void DestroyEverything();

 private:
  static void DestroyNow(Node& node);

  std::unique_ptr<Node> _top = Node::Make();
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<Ref<Node>> _doomedNodes;
};

}  // namespace tumble
