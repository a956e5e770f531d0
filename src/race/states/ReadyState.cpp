/*
 * Holds a racer in Idle until the game state becomes Playing, then sets its name, applies a boost
 * if one is due to the player, and passes it to Normal.
 */
#include "race/states/ReadyState.h"

#include "framework/Service.h"
#include "race/Tuning.h"
#include "race/flow/InGameManager.h"

namespace tumble {

void ReadyState::OnStart() {
  _animator->Play(AnimatorStateName::Idle);
  _waitForStart = InGameManager::I()->CurrentInGameState().OnChange(*this, [this](InGameState state) {
    if (state != InGameState::Playing) return;
    // Dropped before setting off, so a later change back to Playing can't start the racer again.
    _waitForStart.Dispose();
    SetOff();
  });
}

void ReadyState::SetOff() {
  // The name may have been changed on the home screen.
  if (_model->IsPlayer) _model->CharacterName = Service::Player()->PlayerName();
  _view->SetPlayerName(_model->CharacterName);
  if (_model->IsPlayer && Service::Stage()->IsBoostStart) TakeBoost();
  _model->SetState(CharacterStateType::Normal);
}

void ReadyState::TakeBoost() {
  const int snow = CountParam("boost_start_snow_count");
  _view->SetSnowBallScale(snow);
  _model->SetSnowCount(snow);
  // Cleared once taken, so one boost serves one start.
  Service::Stage()->IsBoostStart = false;
}

}  // namespace tumble
