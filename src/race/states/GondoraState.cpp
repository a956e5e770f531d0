/*
 * Takes a racer through a lift in three phases: a tween into the cabin, a ride in which racer and
 * floor rise together, and a walk out. In OnUpdate, _isCarrying and the lift's IsCompleteCarry
 * choose the phase; while both are false the racer is still boarding and input does nothing.
 * BeginCarry starts the ride once the tween has ended.
 */
#include "race/states/GondoraState.h"

#include "engine/core/GameTime.h"
#include "engine/physics/CharacterController.h"
#include "race/InGameTagName.h"
#include "race/Tuning.h"
#include "race/gimmicks/Gondora.h"

namespace tumble {
namespace {

constexpr float BoardingTime = 0.3f;

}  // namespace

void GondoraState::Init(const StateArguments& arg, CharacterStateType type) {
  BaseState::Init(arg, type);
  _moveSpeed = RunningSpeed();
  _carrySpeed = Param("gondora_speed");
  WatchTrigger(InGameTagName::End, [this](Node&) {
    // The watch is set in Init, before a lift is known, and the exit counts only after the ride is
    // complete.
    if (!_gondora || !_gondora->IsCompleteCarry()) return;
    _gondora->EndTransform->SetActive(false);
    EnterNextField();
  });
}

void GondoraState::OnStart() {
  _isCarrying = false;
  _gondora = _model->CurrentGondora;
  Tween::Move(*_transform, _gondora->GetCenterPosition(), BoardingTime).OnComplete([this] { BeginCarry(); });
  // The rider lifts its ball as it steps in, or the ball would roll out through the front of the cabin.
  if (_model->HasSnow()) {
    Node& ball = _view->SnowBallTrn();
    Tween::Value(
        ball, [&ball] { return ball.LocalPosition(); }, [&ball](Vec3 now) { ball.SetLocalPosition(now); },
        _view->GondoraSnowBallPosition(), BoardingTime);
  }
}

void GondoraState::OnUpdate(Vec2 direction) {
  if (_isCarrying) {
    Carry();
  } else if (_gondora->IsCompleteCarry()) {
    WalkOut(direction);
  }
}

void GondoraState::OnRaceOver() {
  if (_gondora->IsCompleteCarry()) AnimateWalk(Vec2(0));
}

void GondoraState::BeginCarry() {
  _isCarrying = true;
  _animator->PlayWholeBody(_model->HasSnow() ? AnimatorStateName::Gondora : AnimatorStateName::Idle);
  if (_model->HasSnow()) _view->SetGondoraSnowBallPosition();
}

void GondoraState::Carry() {
  const float rise = _carrySpeed * GameTime::Delta();
  // Racer and floor get the same rise, so they stay together: at speed 2 and a frame of 0.02
  // seconds, both go up 0.04.
  _controller->Move(AxisY * rise);
  _gondora->UpGroundPosition(rise);
  if (!_gondora->IsCompleteCarry()) return;

  _isCarrying = false;
  _animator->Play(AnimatorStateName::Idle);
  StartRoutine(PutBallDown());
}

// Only once the exit door has slid open, or the ball would be put down through it.
Routine GondoraState::PutBallDown() {
  co_await Seconds(Gondora::DoorTime);
  _view->SetNormalSnowBallPosition(_model->SnowCount().Value());
}

void GondoraState::WalkOut(Vec2 direction) {
  // A push straight sideways has a y of 0 and still moves the racer forward; a push backward moves
  // nothing.
  if (HasInput(direction) && direction.y >= 0) _controller->Move(AxisZ * (_moveSpeed * GameTime::Delta()));
  AnimateWalk(direction);
}

}  // namespace tumble
