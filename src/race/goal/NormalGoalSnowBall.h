#pragma once

#include "engine/scene/Component.h"

namespace tumble {

class NormalGoalGimmick;

// The kicked copy of the player's ball. The race is won when it has come to rest on its cube.
class NormalGoalSnowBall : public Component {
 public:
  // `level` is the snow in the ball.
  void Init(int level, NormalGoalGimmick& gimmick);
  Routine SetMoveSnowBall();
  void CreateClearEffect() const;

 protected:
  void OnFrame() override;

 private:
  Ref<NormalGoalGimmick> _goalGimmick;
  int _level = 0;
  float _snowRotateSpeed = 0;
  bool _isRotate = false;
};

}  // namespace tumble
