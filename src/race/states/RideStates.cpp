/*
 * Scripts two rides as coroutines, one over a ramp and one in a cart. Each glide starts a tween
 * and awaits a delay of the same length, so the next leg begins where the last ended. Both rides
 * note the racer's x before the first leg and finish with LeapToNextField, whose completion, not
 * the routine's end, brings the racer into the next field. The tuning values are read in Init, so
 * it has to run before OnStart.
 */
#include "race/states/RideStates.h"

#include "race/Tuning.h"
#include "race/course/Field.h"
#include "race/course/StageManager.h"
#include "race/gimmicks/SkiJump.h"
#include "race/gimmicks/Trolley.h"

namespace tumble {
namespace {

constexpr float TakeOffFadeTime = 0.3f;
// How far into the next field a rider lands.
constexpr float LandingDepth = 1;

constexpr float RunUpTime = 0.8f;
// The length that "ski_jump_ski_speed" is measured against, whatever the ramp's own.
constexpr float NominalRampLength = 10;
constexpr float RampTimePerLipTime = 5;

constexpr std::string_view VaultStateName = "Vault";
const Vec3 SeatOffset{0, 0.7f, -0.7f};
constexpr float VaultHeight = 3;
constexpr float VaultTime = 0.4f;
const Vec3 DownhillPitch{15, 0, 0};
const Vec3 TakeOffPitch{-20, 0, 0};
// The cart flies along for a moment before it drops away.
constexpr float CartFlightTime = 0.5f;
constexpr float CartDropDepth = 100;
constexpr float CartDropTime = 4;

void DropCart(Node& cart) {
  // Let go first, or the cart would keep following the racer it hangs from.
  cart.SetParent(nullptr, Keeping::WorldPose);
  Tween::MoveBy(cart, -AxisY * CartDropDepth, CartDropTime).OnComplete([&cart] { cart.SetActive(false); });
}

}  // namespace

Wait RideState::GlideTo(const Node& marker, float seconds) {
  Tween::Move(*_transform, marker.Position(), seconds).SetEase(Ease::Linear);
  return Seconds(seconds);
}

void RideState::CrouchForTakeOff() { _animator->CrossFade(AnimatorStateName::SkiJump2, TakeOffFadeTime); }

void RideState::LeapToNextField(float laneX, float power, float seconds) {
  const Vec3 field = StageManager::I()->FieldList().at(_model->FieldLevel + 1)->GetNode().Position();
  Tween::Jump(*_transform, {laneX, field.y, field.z + LandingDepth}, power, seconds)
      .SetEase(Ease::Linear)
      .OnComplete([this] { EnterNextField(); });
}

void SkiJumpState::Init(const StateArguments& arg, CharacterStateType type) {
  RideState::Init(arg, type);
  _skiJumpSkiSpeed = Param("ski_jump_ski_speed");
  _skiJumpPower = Param("ski_jump_power");
  _skiJumpDuration = Param("ski_jump_duration");
}

Routine SkiJumpState::Ride() {
  const Ref<SkiJump> ramp = _model->CurrentSkiJump;
  const float laneX = _transform->Position().x;
  // At a speed of 5 this gives 10 / 5 = 2 seconds to the middle marker, and 2 / 5 = 0.4 for the
  // last leg. The speed must not be 0.
  const float rampTime = NominalRampLength / _skiJumpSkiSpeed;

  _animator->PlayRun(_model->HasSnow());
  // Set to the marker's height beforehand, so the run-up stays level.
  SetHeight(ramp->JumpStartTrn->Position().y);
  co_await GlideTo(*ramp->JumpStartTrn, RunUpTime);

  _animator->Play(AnimatorStateName::SkiJump1);
  co_await GlideTo(*ramp->MiddleTrn, rampTime);

  CrouchForTakeOff();
  co_await GlideTo(*ramp->EndTrn, rampTime / RampTimePerLipTime);

  LeapToNextField(laneX, _skiJumpPower, _skiJumpDuration);
}

void TrolleyState::Init(const StateArguments& arg, CharacterStateType type) {
  RideState::Init(arg, type);
  _firstDuration = Param("trolley_first_duration");
  _middleDuration = Param("trolley_middle_duration");
  _lastDuration = Param("trolley_last_duration");
  _jumpDuration = Param("trolley_jump_duration");
  _jumpPower = Param("trolley_jump_power");
}

Routine TrolleyState::Ride() {
  const Ref<Trolley> track = _model->CurrentTrolley;
  const Ref<Node> cart = track->TrolleyTrn;
  // Kept before the vault moves the racer to the cart, so that the leap can return it to its own
  // lane.
  const float laneX = _transform->Position().x;

  _animator->PlayWholeBody(VaultStateName);
  // The cart hangs from the racer afterwards, so the racer has to be exactly in its seat by then.
  co_await Tween::Jump(*_transform, cart->Position() + SeatOffset, VaultHeight, VaultTime)
      .SetEase(Ease::Linear)
      .Finished();

  // From here the racer's tweens move and tilt the cart as well.
  cart->SetParent(_transform, Keeping::WorldPose);
  _animator->Play(AnimatorStateName::SkiJump1);
  Tween::Rotate(*_transform, DownhillPitch, _firstDuration).SetEase(Ease::Linear);
  co_await GlideTo(*track->FirstTrn, _firstDuration);
  co_await GlideTo(*track->MiddleTrn, _middleDuration);

  Tween::Rotate(*_transform, TakeOffPitch, _lastDuration);
  CrouchForTakeOff();
  co_await GlideTo(*track->EndTrn, _lastDuration);

  LeapToNextField(laneX, _jumpPower, _jumpDuration);
  // The tilt is gone halfway through the leap, so the racer lands upright.
  Tween::Rotate(*_transform, Vec3(0), _jumpDuration / 2).SetEase(Ease::Linear);
  co_await Seconds(CartFlightTime);
  DropCart(*cart);
}

}  // namespace tumble
