#pragma once

#include "engine/motion/Animator.h"

namespace tumble {

// Waits until the state that a layer is in has played through once, or the layer has moved on to another.
class WaitForAnimation {
 public:
  WaitForAnimation(Animator& animator, int layerNo) {
    Init(animator, layerNo, animator.CurrentState(layerNo).Hash);
  }

  void Init(Animator& animator, int layerNo, int hash) {
    m_animator = animator;
    m_lastStateHash = hash;
    m_layerNo = layerNo;
  }

  bool keepWaiting() const {
    if (!m_animator) return false;
    const Animator::StateInfo state = m_animator->CurrentState(m_layerNo);
    return state.Hash == m_lastStateHash && state.NormalizedTime < 1;
  }

 private:
  Ref<Animator> m_animator;
  int m_lastStateHash = 0;
  int m_layerNo = 0;
};

}  // namespace tumble
