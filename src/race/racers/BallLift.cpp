#include "race/racers/BallLift.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace tumble {

void BallLift::Describe(Fields& fields) {
  fields("ball", _ball);
  fields("model", _model);
}

void BallLift::OnLateFrame() {
  const auto underRacer = Collider::SolidTopAt(GetNode().Position());
  const auto underBall = underRacer ? Collider::SolidTopAt(_ball->Position()) : std::nullopt;
  // A ball without size has no space of its own to be shifted in.
  if (underBall && _ball->LocalScale().y > 0) {
    _model->SetPosition(_ball->Position() + AxisY * (*underBall - *underRacer));
  } else {
    _model->SetLocalPosition(Vec3(0));
  }
}

}  // namespace tumble
