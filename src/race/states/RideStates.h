#pragma once

#include "race/states/BaseState.h"

namespace tumble {

// A ride along fixed markers that ends in a leap onto the next field. It takes no input, and runs to its end
// even when the race is decided meanwhile.
class RideState : public BaseState {
 protected:
  // Carries the racer straight to the marker, and gives the wait for its arrival.
  Wait GlideTo(const Node& marker, float seconds);
  void CrouchForTakeOff();
  void LeapToNextField(float laneX, float power, float seconds);
};

class SkiJumpState : public RideState {
 public:
  void Init(const StateArguments& arg, CharacterStateType type) override;
  void OnStart() override { StartRoutine(Ride()); }

 private:
  Routine Ride();

  float _skiJumpSkiSpeed = 0;
  float _skiJumpPower = 0;
  float _skiJumpDuration = 0;
};

class TrolleyState : public RideState {
 public:
  void Init(const StateArguments& arg, CharacterStateType type) override;
  void OnStart() override { StartRoutine(Ride()); }

 private:
  Routine Ride();

  float _firstDuration = 0;
  float _middleDuration = 0;
  float _lastDuration = 0;
  float _jumpDuration = 0;
  float _jumpPower = 0;
};

}  // namespace tumble
