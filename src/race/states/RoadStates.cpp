/*
 * Drives road crossings in one frame order: animate, move, hold back a racer without snow at the
 * road's end, then call LayUnder for the ball. Subclasses choose the gimmick, the animation and
 * how input turns into movement, while CheckPosition lengthens the road and charges snow for it.
 */
#include "race/states/RoadStates.h"

#include "engine/core/GameTime.h"
#include "engine/physics/CharacterController.h"
#include "race/Tuning.h"
#include "race/racers/CharacterView.h"

namespace tumble {

RoadState::RoadState(std::string_view moveSpeedKey, std::string_view consumeDistanceKey)
    : _moveSpeed(Param(moveSpeedKey)), _consumeDistance(Param(consumeDistanceKey)) {}

void RoadState::OnUpdate(Vec2 direction) {
  Animate(direction);
  Move(direction);
  HoldAt(Gimmick().MaxPosZ());
  // Move may have put the racer back to Normal through CheckReturn, and then this step must be
  // left out.
  if (IsCurrentType()) Gimmick().LayUnder(_view->SnowBallTrn());
}

void RoadState::OnEnd() { Gimmick().HideBallTrack(); }

Vec3 RoadState::Stride(bool isForward) const {
  return AxisZ * ((isForward ? _moveSpeed : -_moveSpeed) * GameTime::Delta());
}

void RoadState::Advance(bool isForward) {
  RollSnowBall();
  _controller->Move(Stride(isForward));
  FaceAlongCourse(isForward);
  CheckPosition();
  CheckReturn();
}

void RoadState::CheckPosition() {
  if (!_model->HasSnow() || PosZ() <= Gimmick().MaxPosZ()) return;
  Gimmick().UpdateRoadLength(PosZ());
  // At speed 5 and frames of 0.02 seconds this adds 0.1 a frame, so a consume distance of 1 costs
  // a snow about every ten frames.
  _makeRoadDistance += _moveSpeed * GameTime::Delta();
  if (_makeRoadDistance < _consumeDistance) return;
  _makeRoadDistance = 0;
  _model->DecreaseSnowCount();
}

void BridgeState::Move(Vec2 direction) {
  if (HasInput(direction)) Advance(direction.y >= 0);
}

void SkateState::OnStart() {
  RoadState::OnStart();
  _animator->SetUpperLayerWeight(0);
  _skateAnimStateName = GetSkateAnimStateName();
  _isForward = true;
}

void SkateState::Move(Vec2 direction) {
  if (HasInput(direction)) _isForward = direction.y >= 0;
  Advance(_isForward);
}

}  // namespace tumble
