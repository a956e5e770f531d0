#pragma once

#include <map>
#include <string>

#include "engine/core/Systems.h"
#include "engine/scene/Component.h"

namespace tumble {

// The names under which scenes and templates ask for components.
class ComponentRegistry {
 public:
  template <class T>
  static void Add(std::string name) {
    System<ComponentRegistry>()._factories[std::move(name)] = &MakeComponent<T>;
  }

  // Nothing for an unknown name.
  static ComponentFactory Find(std::string_view name) {
    const auto& factories = System<ComponentRegistry>()._factories;
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, ComponentFactory, std::less<>> _factories;
};

}  // namespace tumble
