#include "race/racers/CarrySnowBall.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "framework/LQAudioManager.h"
#include "framework/LQVibrateManager.h"
#include "race/InGameTagName.h"
#include "race/racers/CharacterPresenter.h"
#include "race/states/FallDownState.h"

namespace tumble {

void CarrySnowBall::Init(CharacterModel& model) {
  _model = model;
  GetNode().Get<Collider>()->OnTriggerEnter().Subscribe(
      *this, [this](Collider& other) { OnTouch(other.GetNode()); });
}

void CarrySnowBall::OnTouch(Node& other) {
  if (other.Tag() != InGameTagName::Character && other.Tag() != InGameTagName::CarryBall) return;
  // A ball that is being ridden or has been kicked hangs below no racer.
  auto* opponent = other.Root().Get<CharacterPresenter>();
  if (!opponent) return;
  // Two balls both report their contact. The player's report decides, since it is the one that is heard.
  if (other.Tag() == InGameTagName::CarryBall && opponent->Model().IsPlayer) return;
  Attack(opponent->Model());
}

void CarrySnowBall::Attack(CharacterModel& opponent) {
  if (!_model->IsIn(CharacterStateType::Normal) || !opponent.IsIn(CharacterStateType::Normal)) return;
  const int mine = _model->SnowCount().Value();
  const int theirs = opponent.SnowCount().Value();
  if (mine == theirs) return;
  if (mine < theirs) return _model->SetState(CharacterStateType::FallDown);

  if (_model->IsPlayer) LQVibrateManager::I()->PlayVibrate(VibrateType::Medium);
  opponent.SetState(CharacterStateType::FallDown);
  if (_model->IsPlayer) PlayHitSound();
}

}  // namespace tumble
