#include "race/states/StepStates.h"

#include "engine/core/GameTime.h"
#include "engine/physics/CharacterController.h"
#include "race/Tuning.h"

namespace tumble {
namespace {

// Before the end of the shown pieces: where the next one appears, early enough that the largest ball never
// rolls past the last of them, and where a racer without snow is stopped.
constexpr float BuildMargin = 0.15f;
constexpr float HoldMargin = 0.03f;

constexpr float StairGravityShare = 1;
constexpr float SlopeGravityShare = 0.5f;

}  // namespace

StepState::StepState(std::string_view consumeCountKey) : _consumeStairCount(CountParam(consumeCountKey)) {}

void StepState::Advance(bool isForward, float speed, float gravityShare) {
  RollSnowBall();
  const float sinking = _controller->IsGrounded() ? 0 : Gravity.y * gravityShare;
  _controller->Move(Vec3(0, sinking, isForward ? speed : -speed) * GameTime::Delta());
  FaceAlongCourse(isForward);
  CheckPosition();
  CheckReturn();
}

void StepState::CheckPosition() {
  if (!_model->HasSnow() || Gimmick().IsComplete() || PosZ() <= Gimmick().LimitPosZ() - BuildMargin) return;
  if (++_consumeCount >= _consumeStairCount) {
    _consumeCount = 0;
    _model->DecreaseSnowCount();
  }
  CreatePiece();
}

void StepState::Clamp() { HoldAt(Gimmick().LimitPosZ() - HoldMargin); }

StairState::StairState()
    : StepState("stair_gimmick_consume_count"), _moveSpeed(Param("stair_gimmick_move_speed")) {}

void StairState::OnUpdate(Vec2 direction) {
  AnimateWalk(direction);
  if (HasInput(direction)) Advance(direction.y >= 0, _moveSpeed, StairGravityShare);
  Clamp();
}

SlopeState::SlopeState()
    : StepState("slope_gimmick_consume_count"),
      _forwardMoveSpeed(Param("slope_gimmick_forward_move_speed")),
      _backMoveSpeed(Param("slope_gimmick_back_move_speed")) {}

void SlopeState::OnStart() {
  GimmickState::OnStart();
  _isForward = true;
}

void SlopeState::OnUpdate(Vec2 direction) {
  Move(direction);
  if (_isForward) {
    AnimateWalk(direction);
  } else {
    _animator->PlayWholeBody(AnimatorStateName::Skate1);
  }
  Clamp();
}

void SlopeState::Move(Vec2 direction) {
  const bool wasForward = std::exchange(_isForward, direction.y > 0);
  // The racer hangs for one frame when the stick is let go.
  if (wasForward && !HasInput(direction)) return;
  Advance(_isForward, _isForward ? _forwardMoveSpeed : _backMoveSpeed, SlopeGravityShare);
}

}  // namespace tumble
