#pragma once

#include "race/states/BaseState.h"

namespace tumble {

// Waiting on the starting line.
class ReadyState : public BaseState {
 public:
  void OnStart() override;

 private:
  void SetOff();
  void TakeBoost();

  Subscription _waitForStart;
};

}  // namespace tumble
