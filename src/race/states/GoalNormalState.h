#pragma once

#include "race/states/BaseState.h"

namespace tumble {

class NormalGoalSnowBall;

// The player's bonus game: a run-up that gathers a little more snow, and a kick down the row of cubes.
class GoalNormalState : public BaseState {
 public:
  void OnStart() override;

 private:
  void GatherOnRunUp();
  Routine RunUpAndKick();
  void LetGoOfBall();

  Ref<NormalGoalGimmick> _goalGimmick;
  Ref<NormalGoalSnowBall> _snowBall;
};

}  // namespace tumble
