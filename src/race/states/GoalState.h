#pragma once

#include "race/states/BaseState.h"

namespace tumble {

// First at the goal: the racer decides the run and strikes its pose.
class GoalState : public BaseState {
 public:
  void OnStart() override;

 private:
  Routine Celebrate();
};

}  // namespace tumble
