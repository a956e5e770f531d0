#pragma once

#include "race/states/BaseState.h"

namespace tumble {

class Field;

// Running freely on a field, and gathering snow with the distance run.
class NormalState : public BaseState {
 public:
  void Init(const StateArguments& arg, CharacterStateType type) override;
  void OnStart() override;
  void OnUpdate(Vec2 direction) override;
  void OnEnd() override;

 protected:
  void OnRaceOver() override;
  void OnDestroy() override;

 private:
  void Move(Vec2 direction);
  void GatherSnow();
  void ShowRolling(bool isRolling);
  void ClampPosition();
  void HoldBall(const Field& field);
  void SetFootsteps(bool areHeard);

  float _moveSpeed = 0;
  float _rotateSpeed = 0;
  float _snowDistance = 0;
  float _snowIncreaseDistance = 0;
  // Only running moves this on, so the first step after an obstacle finds a snow at once.
  Vec3 _prevPos{0};
};

}  // namespace tumble
