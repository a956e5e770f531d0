#pragma once

#include "race/states/BaseState.h"

namespace tumble {

// Stepping into the lift, riding it up, and walking out at the top.
class GondoraState : public BaseState {
 public:
  void Init(const StateArguments& arg, CharacterStateType type) override;
  void OnStart() override;
  void OnUpdate(Vec2 direction) override;

 protected:
  void OnRaceOver() override;

 private:
  void BeginCarry();
  void Carry();
  Routine PutBallDown();
  void WalkOut(Vec2 direction);

  Ref<Gondora> _gondora;
  bool _isCarrying = false;
  float _carrySpeed = 0;
  float _moveSpeed = 0;
};

}  // namespace tumble
