/*
 * Carries a racer over a road on top of its own snowball: the ball is taken off the racer, moved
 * on by each stride, and the racer is set on top of it. PlaceAtStart records the road's height
 * first, since Balance, Move and Dismount all measure from it. Once the snow is gone, the same
 * Move takes the racer on foot, and OnEnd hands the ball back.
 */
#include "race/states/CircusMagmaState.h"

#include "engine/physics/CharacterController.h"
#include "race/flow/CameraManager.h"

namespace tumble {

void CircusMagmaState::Init(const StateArguments& arg, CharacterStateType type) {
  RoadState::Init(arg, type);
  // Changes made during other states arrive here too, such as the reset in a knockdown, so the
  // handler acts only while this state is current.
  _model->SnowCount().OnChange(*this, [this](int count) {
    if (!IsCurrentType() || count > 0) return;
    _view->SnowBallTrn().SetActive(false);
    Dismount();
  });
}

void CircusMagmaState::PlaceAtStart() {
  _view->IsCircus = true;
  _animator->SetUpperLayerWeight(0);
  Node& ball = _view->SnowBallTrn();
  ball.SetParent(nullptr, Keeping::WorldPose);
  // Read before Balance lifts the racer, or it would include the ball's diameter.
  _defaultPosY = _transform->Position().y;
  if (!_model->HasSnow()) return;

  // The ball comes in at the angle of the racer's last step, and has to roll straight from here.
  ball.SetRotation(NoRotation);
  Balance(Gimmick().StartTransform->Position());
  if (_model->IsPlayer) CameraManager::I()->SetCircusCam(ball);
}

void CircusMagmaState::OnEnd() {
  RoadState::OnEnd();
  _view->IsCircus = false;
  Dismount();
  Node& ball = _view->SnowBallTrn();
  // Running out of snow may have hidden it.
  ball.SetActive(true);
  ball.SetParent(_transform, Keeping::WorldPose);
  ball.SetLocalRotation(NoRotation);
  _view->SetNormalSnowBallPosition(_model->SnowCount().Value());
}

void CircusMagmaState::Animate(Vec2 direction) {
  if (HasInput(direction)) {
    _animator->Play(_model->HasSnow() ? AnimatorStateName::Circus : AnimatorStateName::Run);
  } else {
    _animator->Play(AnimatorStateName::Idle);
  }
}

void CircusMagmaState::Move(Vec2 direction) {
  if (!HasInput(direction)) return;
  const bool isForward = direction.y >= 0;
  FaceAlongCourse(isForward);
  RollSnowBall(isForward ? 1 : -1);
  if (_model->HasSnow()) {
    Balance(_view->SnowBallTrn().Position() + Stride(isForward));
  } else {
    _controller->Move(Stride(isForward));
    SetHeight(_defaultPosY);
  }
  CheckPosition();
  CheckReturn();
}

void CircusMagmaState::Balance(Vec3 point) {
  Node& ball = _view->SnowBallTrn();
  const float diameter = ball.LocalScale().y;
  // On a road at height 1, a ball of diameter 2 has its centre at 2 and the racer stands at 3.
  ball.SetPosition({point.x, _defaultPosY + diameter / 2, point.z});
  _transform->SetPosition({point.x, _defaultPosY + diameter, point.z});
}

void CircusMagmaState::Dismount() {
  SetHeight(_defaultPosY);
  if (_model->IsPlayer) CameraManager::I()->SetPlayingCam(*_transform);
}

}  // namespace tumble
