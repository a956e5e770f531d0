/*
 * Starts an animator state and waits until it has played through before calling back. Play starts
 * as a routine what PlayCoroutine returns, and both lead to PlayOnLayer. AwaitState is shared by
 * that path and by the wait for the entry state, which begins at creation.
 */
#include "framework/BaseAnimator.h"

#include "engine/scene/Node.h"
#include "framework/WaitForAnimation.h"

namespace tumble {

void BaseAnimator::OnCreate() {
  Animator = GetNode().Get<tumble::Animator>();
  // Without an animator no wait starts, so AfterEvent is not run from here.
  if (Animator) StartRoutine(AwaitEntryState());
}

void BaseAnimator::Play(std::string stateName, Action callback) {
  StartRoutine(PlayCoroutine(std::move(stateName), std::move(callback)));
}

void BaseAnimator::Play(std::string stateName, std::string layerName, Action callback) {
  StartRoutine(PlayCoroutine(std::move(stateName), std::move(layerName), std::move(callback)));
}

Routine BaseAnimator::PlayCoroutine(std::string stateName, Action callback) {
  return PlayOnLayer(std::move(stateName), 0, std::move(callback));
}

Routine BaseAnimator::PlayCoroutine(std::string stateName, std::string layerName, Action callback) {
  return PlayOnLayer(std::move(stateName), Animator->LayerIndex(layerName), std::move(callback));
}

// The last argument is a position within the state: 1 is its end, while PlayOnLayer passes 0 to
// begin at its start.
void BaseAnimator::SkipAnimation(std::string_view stateName) { Animator->Play(stateName, 0, 1.0f); }

void BaseAnimator::ResetAnimation(float /*startFrame*/) {
  Animator->Play(Animator->CurrentState(0).Name, 0, 0.5f);
}

int BaseAnimator::GetCurrentNameHash() const { return Animator->CurrentState(0).Hash; }

Routine BaseAnimator::AwaitEntryState() {
  co_await AwaitState(0);
  AfterEvent();
}

Routine BaseAnimator::PlayOnLayer(std::string stateName, int layer, Action callback) {
  Animator->Play(stateName, layer, 0.0f);
  co_await AwaitState(layer);
  callback();
}

// The frame's delay comes first so that a Play made just before has a frame to take effect before
// the layer is watched. The lambda may refer to `animation` because that local lives in the
// coroutine's frame across the suspensions.
Routine BaseAnimator::AwaitState(int layer) {
  co_await NextFrame();
  const WaitForAnimation animation(*Animator, layer);
  co_await Until([&animation] { return !animation.keepWaiting(); });
}

}  // namespace tumble
