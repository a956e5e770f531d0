/*
 * Decides the run by who arrives: the player's arrival sets Win, another racer's sets Lose. The
 * camera then goes to that racer, and a routine hides its ball and poses it a frame later.
 */
#include "race/states/GoalState.h"

#include "race/flow/CameraManager.h"
#include "race/flow/InGameManager.h"
#include "race/goal/ClearEffect.h"

namespace tumble {

void GoalState::OnStart() {
  InGameManager::I()->SetInGameState(_model->IsPlayer ? InGameState::Win : InGameState::Lose);
  CameraManager::I()->SetGoalCam(*_transform);
  StartRoutine(Celebrate());
}

Routine GoalState::Celebrate() {
  _view->SnowBallTrn().SetActive(false);
  co_await NextFrame();

  // Over the line, and round to face the camera.
  _transform->SetPosition(_transform->Position() + AxisZ);
  FaceAlongCourse(false);
  _animator->PlayWholeBody(AnimatorStateName::Goal);
  if (_model->IsPlayer) CreateClearEffects(_transform->Position());
}

}  // namespace tumble
