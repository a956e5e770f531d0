/*
 * Rolls the kicked ball down the bonus row and ends the race. Init supplies the gimmick and the
 * snow level and must come before SetMoveSnowBall, whose coroutine moves the ball to the start of
 * the row, along it and slowly onto its cube. Meanwhile OnFrame spins the ball for as long as
 * _isRotate is set.
 */
#include "race/goal/NormalGoalSnowBall.h"

#include "engine/core/GameTime.h"
#include "engine/motion/Tween.h"
#include "framework/LQVibrateManager.h"
#include "race/Tuning.h"
#include "race/flow/CameraManager.h"
#include "race/flow/InGameManager.h"
#include "race/goal/ClearEffect.h"
#include "race/goal/NormalGoalGimmick.h"

namespace tumble {
namespace {

constexpr float RestingScale = 0.8f;
// Above the cube's centre.
constexpr float RestingHeight = 1;
// The last stretch is rolled slowly, to keep the player guessing.
constexpr float RollOutDistance = 3;
constexpr float RollOutTime = 1;
constexpr float RollOutSlowdown = 3;
constexpr float RestTime = 0.5f;

}  // namespace

void NormalGoalSnowBall::Init(int level, NormalGoalGimmick& gimmick) {
  _goalGimmick = gimmick;
  _level = level;
  _snowRotateSpeed = Param("snow_ball_rotate_speed");
  CameraManager::I()->SetNormalGoalGimmickCam(GetNode());
}

void NormalGoalSnowBall::OnFrame() {
  if (_isRotate) GetNode().Rotate(AxisX * (_snowRotateSpeed * GameTime::Delta()));
}

Routine NormalGoalSnowBall::SetMoveSnowBall() {
  Node& ball = GetNode();
  const Vec3 start = _goalGimmick->StartMoveTrn->Position() + AxisY * (ball.LocalScale().y / 2);
  // This call also stores the cube's rate as BonusRate, so the multiplier is settled before the
  // ball starts to move.
  const Vec3 stop = _goalGimmick->GetRateCubeDest(_level).Position() + AxisY * RestingHeight;
  const Vec3 rollOut = stop - AxisZ * RollOutDistance;
  const float speed = Param("normal_goal_ball_speed");

  _isRotate = true;
  co_await Tween::Move(ball, start, glm::distance(ball.Position(), start) / speed)
      .SetEase(Ease::Linear)
      .Finished();

  const float runTime = glm::distance(start, rollOut) / speed;
  // Not awaited: it runs beside the move below for the same time, so the ball reaches its resting
  // size just as the roll-out begins.
  Tween::Scale(ball, Vec3(RestingScale), runTime).SetEase(Ease::Linear);
  co_await Tween::Move(ball, rollOut, runTime).SetEase(Ease::Linear).Finished();

  // The last 3 units take 1 second whatever the ball speed is, and the spin drops to a third for
  // them.
  _snowRotateSpeed /= RollOutSlowdown;
  co_await Tween::Move(ball, stop, RollOutTime).SetEase(Ease::Linear).Finished();

  _isRotate = false;
  co_await Seconds(RestTime);
  LQVibrateManager::I()->PlayVibrate(VibrateType::Medium);
  CreateClearEffect();
  // Set last, so that the win is declared only after the ball has rested and the confetti is out.
  InGameManager::I()->SetInGameState(InGameState::Win);
}

void NormalGoalSnowBall::CreateClearEffect() const { CreateClearEffects(GetNode().Position()); }

}  // namespace tumble
