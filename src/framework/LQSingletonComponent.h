#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace tumble {

// The base of a component that exists once, such as a manager. With "is_dont_destroy" set, the first one
// survives scene loads and a later one removes itself.
template <class T>
class LQSingletonComponent : public Component {
 public:
  // Nothing when no active node carries a T; this never creates one.
  static T* I() {
    static Ref<T> instance;
    if (!instance) instance = Scenes::Find<T>();
    return instance;
  }

  void Describe(Fields& fields) override { fields("is_dont_destroy", IsDontDestroy); }

  bool IsDontDestroy = false;

 protected:
  LQSingletonComponent() = default;

  // An override calls this first.
  void OnCreate() override {
    if (!IsDontDestroy) return;
    if (I() == this) {
      GetNode().KeepAcrossLoads();
    } else {
      GetNode().Destroy();
    }
  }
};

}  // namespace tumble
