#pragma once

#include "race/states/BaseState.h"

namespace tumble {

// Knocked down: the racer loses its snow, slides back and lies for a moment.
class FallDownState : public BaseState {
 public:
  void OnStart() override;

 private:
  Routine Fall();
};

// The thump of a collision that the player has a part in. It cuts off any other effect.
void PlayHitSound();

}  // namespace tumble
