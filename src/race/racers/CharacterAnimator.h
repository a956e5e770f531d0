#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "race/racers/AnimatorStateName.h"

namespace tumble {

class Animator;

// Drives the animator of whichever model the racer wears.
class CharacterAnimator : public Component {
 public:
  void Init();
  tumble::Animator* Animator() const { return _animator; }

  void Play(std::string_view state);
  void Play(std::string_view state, int layer, int time);
  void CrossFade(std::string_view state, float dur);
  void SetFloat(std::string_view state, float speed);
  void SetUpperLayerWeight(float weight);
  void SetApplyMotion(bool value);

  // Plays a state with the arms free.
  void PlayWholeBody(std::string_view state);
  // Runs, with the hands on the ball if there is one.
  void PlayRun(bool isPushing);

 private:
  Ref<tumble::Animator> _animator;
};

}  // namespace tumble
