/*
 * Plays a knockdown as one timed routine: the controller is switched off, the snow is lost, and
 * the racer slides back before Normal takes over.
 */
#include "race/states/FallDownState.h"

#include "engine/physics/CharacterController.h"
#include "framework/LQAudioManager.h"
#include "race/course/Field.h"

namespace tumble {
namespace {

constexpr float SlideDistance = 2;
constexpr float SlideTime = 0.5f;
constexpr float DownTime = 1;

}  // namespace

void PlayHitSound() {
  LQAudioManager::I()->StopSE();
  LQAudioManager::I()->PlaySE("hit", false);
}

void FallDownState::OnStart() {
  if (_model->IsPlayer) PlayHitSound();
  StartRoutine(Fall());
}

Routine FallDownState::Fall() {
  _controller->SetEnabled(false);
  _animator->PlayWholeBody(AnimatorStateName::FallDown);
  _view->ResetSnowScale();
  _model->ResetSnowCount();

  const Vec3 behind = _transform->Position() - _transform->Forward() * SlideDistance;
  // Clamping keeps a racer that is hit near the edge on its field.
  Tween::Move(*_transform, _model->CurrentField->Clamp(behind), SlideTime);
  // The slide takes 0.5 of this second, so the racer lies still for the other 0.5.
  co_await Seconds(DownTime);

  _controller->SetEnabled(true);
  _model->SetState(CharacterStateType::Normal);
}

}  // namespace tumble
