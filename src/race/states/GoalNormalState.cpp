/*
 * Runs the kick as a single routine: the racer runs to the kick point while timers add snow, then
 * a clone of its ball is made ready and kicked. The clone is given the snow count, so the racer's
 * own ball and count can be reset before the foot meets it. The routine then waits on the clone's
 * own movement.
 */
#include "race/states/GoalNormalState.h"

#include "engine/render/SnowTrail.h"
#include "framework/LQVibrateManager.h"
#include "race/flow/InGameManager.h"
#include "race/goal/NormalGoalGimmick.h"
#include "race/goal/NormalGoalSnowBall.h"

namespace tumble {
namespace {

constexpr int RunUpSnow = 3;
constexpr float RunUpSnowInterval = 0.3f;
constexpr float RunUpTime = 1.5f;
// The foot meets the ball this far into the animation.
constexpr float KickTime = 1.5f;

}  // namespace

void GoalNormalState::OnStart() {
  InGameManager::I()->SetInGameState(InGameState::GoalGimmick);
  _model->TrailUpdater->IsDrawing = true;
  _goalGimmick = _model->NormalGoalGimmick;
  GatherOnRunUp();
  StartRoutine(RunUpAndKick());
}

void GoalNormalState::GatherOnRunUp() {
  for (int snow = 1; snow <= RunUpSnow; ++snow) {
    // The snows come 0.3, 0.6 and 0.9 seconds in, all before the 1.5-second run-up ends, so the
    // count is settled when the ball is let go.
    After(RunUpSnowInterval * snow, [this] { _model->IncreaseSnowCount(); });
  }
}

Routine GoalNormalState::RunUpAndKick() {
  const Vec3 kickPoint = _goalGimmick->KickTrn->Position();
  _animator->PlayRun(true);
  _transform->LookAt(kickPoint);
  Tween::Move(*_transform, kickPoint, RunUpTime).SetEase(Ease::Linear);
  co_await Seconds(RunUpTime);

  _model->TrailUpdater->IsDrawing = false;
  FaceAlongCourse(true);
  LetGoOfBall();
  _animator->SetApplyMotion(true);
  _animator->PlayWholeBody(AnimatorStateName::Kick);
  co_await Seconds(KickTime);

  LQVibrateManager::I()->PlayVibrate(VibrateType::Medium);
  co_await _snowBall->SetMoveSnowBall();
}

// A copy takes the ball's place, free of the racer and its snow count.
void GoalNormalState::LetGoOfBall() {
  const Node& carried = _view->SnowBallTrn();
  Node& copy = carried.Clone();
  copy.SetPosition(carried.Position());
  copy.SetRotation(carried.Rotation());
  _snowBall = copy.Add<NormalGoalSnowBall>();
  // Needs the count before the reset below wipes it.
  _snowBall->Init(_model->SnowCount().Value(), *_goalGimmick);

  _view->ResetSnowScale();
  _model->ResetSnowCount();
}

}  // namespace tumble
