#include "race/states/NormalState.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameTime.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SnowTrail.h"
#include "framework/LQAudioManager.h"
#include "race/InGameTagName.h"
#include "race/Tuning.h"
#include "race/course/Field.h"
#include "race/gimmicks/BaseGimmick.h"

namespace tumble {
namespace {

// What a world position gains or loses on its way through the parent's matrix.
constexpr float Rounding = 1e-4f;

}  // namespace

void NormalState::Init(const StateArguments& arg, CharacterStateType type) {
  BaseState::Init(arg, type);
  const bool isPlayer = _model->IsPlayer;
  _moveSpeed = RunningSpeed();
  _rotateSpeed = isPlayer ? Param("rotate_speed") : _model->NpcDto->RotateSpeed;
  _snowIncreaseDistance = isPlayer ? Param("snow_increase_distance") : _model->NpcDto->SnowIncreaseDistance;

  WatchTrigger(InGameTagName::Start, [this](Node& entry) {
    BaseGimmick* gimmick = entry.Parent() ? entry.Parent()->Get<BaseGimmick>() : nullptr;
    if (gimmick && gimmick->CharacterID == _model->CharacterID) EnterGimmick(*gimmick);
  });
}

void NormalState::OnStart() { _snowDistance = 0; }

void NormalState::OnUpdate(Vec2 direction) {
  const bool isRunning = HasInput(direction);
  AnimateWalk(direction);
  if (isRunning) Move(direction);
  SetFootsteps(isRunning);
  ShowRolling(isRunning && _model->HasSnow());
  ClampPosition();
}

void NormalState::OnEnd() {
  SetFootsteps(false);
  _view->SetSnowEffect(false);
}

void NormalState::OnRaceOver() { OnUpdate(Vec2(0)); }

// The audio outlives the scene, which may be left in the middle of a race.
void NormalState::OnDestroy() {
  if (LQAudioManager::I()) SetFootsteps(false);
}

void NormalState::Move(Vec2 direction) {
  RollSnowBall();
  const Vec3 forward =
      RotateTowards(_transform->Forward(), {direction.x, 0, direction.y}, _rotateSpeed * GameTime::Delta());
  _transform->SetRotation(LookRotation(forward));
  _controller->Move(forward * (_moveSpeed * GameTime::Delta()));
  GatherSnow();
}

void NormalState::GatherSnow() {
  const Vec3 position = _transform->Position();
  _snowDistance += glm::distance(std::exchange(_prevPos, position), position);
  if (_snowDistance < _snowIncreaseDistance) return;
  _model->IncreaseSnowCount();
  _snowDistance = 0;
}

void NormalState::ShowRolling(bool isRolling) {
  _model->TrailUpdater->IsDrawing = isRolling;
  _view->SetSnowEffect(isRolling);
}

void NormalState::ClampPosition() {
  const Field& field = *_model->CurrentField;
  _transform->SetPosition(field.Clamp(_transform->Position()));
  HoldBall(field);
  SetHeight(field.GetNode().Position().y);
}

// The ball rolls ahead of its racer, so it is the ball that meets the banks and the lip, and the racer that
// stops. Only the own pad lets it out over the far edge.
void NormalState::HoldBall(const Field& field) {
  const Node& ball = _view->SnowBallTrn();
  const Vec3 center = ball.Position();
  // A ball that has just begun to grow is held by the size that it is growing to.
  const float radius = std::max(ball.LocalScale().y, _view->SnowBallScale()) / 2;
  if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.z)) return;
  const BaseGimmick* pad = field.IsGoal ? nullptr : _model->CurrentGimmick.Get();
  const auto padX = pad ? std::optional(pad->StartTransform->Position().x) : std::nullopt;
  // A racer at the side of its rectangle may not be able to step as far aside as its ball must go to stay in
  // front of the pad. Then the ball stays on the field.
  for (const auto way : {padX, std::optional<float>()}) {
    const Vec3 at = ball.Position();
    const Vec3 wanted = _transform->Position() + field.HoldBall(at, radius, way) - at;
    const Vec3 held = field.Clamp(wanted);
    _transform->SetPosition(held);
    if (glm::distance(held, wanted) < Rounding) return;
  }
}

// The footsteps are a loop, so they take the music channel.
void NormalState::SetFootsteps(bool areHeard) {
  if (!_model->IsPlayer) return;
  if (areHeard) {
    LQAudioManager::I()->PlayBGM("walk", true, LQResource::LoadType::BuildIn);
  } else {
    LQAudioManager::I()->StopBGM();
  }
}

}  // namespace tumble
