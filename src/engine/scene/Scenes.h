#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace tumble {

// Loads scenes and finds things in them. The scene "X" is the template "Scenes/X"; the children of its root
// become top nodes.
class Scenes {
 public:
  // Loads take place at the end of the frame. This one replaces everything but the nodes kept across loads.
  static void Load(std::string_view name);
  static void LoadOnTop(std::string_view name);

  // The scene that was last loaded with Load.
  static const std::string& ActiveName();
  // Sent when Load has destroyed the old scenes, before the new one is made.
  static const Subject<>& Unloaded();

  // The first T on an active node, or nothing. It walks the whole world, so keep the result.
  template <class T>
  static T* Find() {
    for (T* found : Top().GetAllInChildren<T>()) {
      if (found->GetNode().IsActiveInWorld()) return found;
    }
    return nullptr;
  }

  // The nearest node of that name or path, active or not.
  static Node* FindNode(std::string_view path) { return Top().Find(path); }

  static void RunPendingLoads();

 private:
  static Node& Top();
};

}  // namespace tumble
