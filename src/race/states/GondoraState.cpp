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
    if (!_gondora || !_gondora->IsCompleteCarry()) return;
    _gondora->EndTransform->SetActive(false);
    EnterNextField();
  });
}

void GondoraState::OnStart() {
  _isCarrying = false;
  _gondora = _model->CurrentGondora;
  Tween::Move(*_transform, _gondora->GetCenterPosition(), BoardingTime).OnComplete([this] { BeginCarry(); });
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
  _controller->Move(AxisY * rise);
  _gondora->UpGroundPosition(rise);
  if (!_gondora->IsCompleteCarry()) return;

  _isCarrying = false;
  _animator->Play(AnimatorStateName::Idle);
  _view->SetNormalSnowBallPosition(_model->SnowCount().Value());
}

void GondoraState::WalkOut(Vec2 direction) {
  if (HasInput(direction) && direction.y >= 0) _controller->Move(AxisZ * (_moveSpeed * GameTime::Delta()));
  AnimateWalk(direction);
}

}  // namespace tumble
