#pragma once

#include <string_view>

#include "data/tables/MasterRecords.h"
#include "engine/core/Observable.h"
#include "framework/LQSingletonComponent.h"

namespace tumble {

class Joystick;

enum class InGameState { Ready, Playing, Win, Lose, GoalGimmick };

// Holds the state of the run and does what each change of it calls for. A second after a win or a loss it
// publishes "Clear" or "GameOver".
class InGameManager : public LQSingletonComponent<InGameManager> {
 public:
  const Observable<InGameState>& CurrentInGameState() const { return _currentInGameState; }
  bool IsPlaying() const { return _currentInGameState.Value() == InGameState::Playing; }
  // The state's side action runs even when the state stays the same.
  void SetInGameState(InGameState state);

  const StageOrderDTO& Order() const { return _order; }
  void SetCurrentStageOrder(const StageOrderDTO& order) { _order = order; }

  Joystick* JoyStick() const { return _joyStick; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void StartAction();
  void ClearAction();
  void LoseAction();
  static void CancelRaceCountdown();
  void PublishLater(std::string_view topic);

  Observable<InGameState> _currentInGameState{InGameState::Ready};
  StageOrderDTO _order;
  Ref<Joystick> _joyStick;
};

}  // namespace tumble
