#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/motion/Animator.h"

namespace tumble {

// Plays a state of the Animator on its node and calls back once that state has played through.
class BaseAnimator : public Component {
 public:
  void Play(std::string stateName, Action callback = {});
  void Play(std::string stateName, std::string layerName, Action callback);
  Routine PlayCoroutine(std::string stateName, Action callback);
  Routine PlayCoroutine(std::string stateName, std::string layerName, Action callback);

  // Jumps to the end of the state.
  void SkipAnimation(std::string_view stateName);
  // Plays the current state again from its middle.
  void ResetAnimation(float startFrame);
  int GetCurrentNameHash() const;
  void StateNameValidate(std::string_view /*stateName*/) const {}

  // Empty on a node without one, which must then never be played.
  Ref<tumble::Animator> Animator;
  // Runs once the state that the animator enters by itself has finished.
  Action AfterEvent;

 protected:
  void OnCreate() override;

 private:
  Routine AwaitEntryState();
  Routine PlayOnLayer(std::string stateName, int layer, Action callback);
  Routine AwaitState(int layer);
};

}  // namespace tumble
