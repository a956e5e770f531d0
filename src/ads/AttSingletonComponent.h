#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace tumble {

// The base of a component that exists once and survives scene loads. Unlike LQSingletonComponent it needs no
// scene to place it: when there is none, it is made from the template `T::TemplatePath`.
template <class T>
class AttSingletonComponent : public Component {
 public:
  static T* I() {
    static Ref<T> instance;
    if (!instance) instance = Scenes::Find<T>();
    if (!instance) {
      if (const auto original = Resources::Load<Template>(T::TemplatePath)) {
        instance = original->Instantiate().template Get<T>();
      }
    }
    return instance;
  }

 protected:
  void OnCreate() override {
    if (I() == this) {
      GetNode().KeepAcrossLoads();
    } else {
      GetNode().Destroy();
    }
  }
};

}  // namespace tumble
