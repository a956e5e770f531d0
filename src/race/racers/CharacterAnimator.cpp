/*
 * Passes a racer's animation requests on to the Animator found below its node and weights layer 1
 * by whether the racer pushes a ball; Init must run first, once the model is in place, since the
 * other calls go through the reference it stores.
 */
#include "race/racers/CharacterAnimator.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Node.h"

namespace tumble {
namespace {

constexpr int UpperBodyLayer = 1;

}  // namespace

void CharacterAnimator::Init() { _animator = GetNode().GetInChildren<tumble::Animator>(); }

void CharacterAnimator::Play(std::string_view state) { _animator->Play(state); }

void CharacterAnimator::Play(std::string_view state, int layer, int time) {
  _animator->Play(state, layer, time);
}

void CharacterAnimator::CrossFade(std::string_view state, float dur) { _animator->CrossFade(state, dur); }

void CharacterAnimator::SetFloat(std::string_view state, float speed) { _animator->SetFloat(state, speed); }

void CharacterAnimator::SetUpperLayerWeight(float weight) {
  _animator->SetLayerWeight(UpperBodyLayer, weight);
}

void CharacterAnimator::SetApplyMotion(bool value) { _animator->ApplyRootMotion = value; }

void CharacterAnimator::PlayWholeBody(std::string_view state) {
  SetUpperLayerWeight(0);
  Play(state);
}

// The weight is set on both paths, so a racer that has lost its ball does not keep the layer at 1.
void CharacterAnimator::PlayRun(bool isPushing) {
  SetUpperLayerWeight(isPushing ? 1 : 0);
  if (isPushing) Play(AnimatorStateName::Push);
  Play(AnimatorStateName::Run);
}

}  // namespace tumble
