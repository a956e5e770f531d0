#include "race/racers/NpcInput.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "race/course/Field.h"
#include "race/gimmicks/BaseGimmick.h"
#include "race/racers/CharacterModel.h"
#include "race/racers/CharacterView.h"

namespace tumble {
namespace {

// A wander point counts as reached within this squared distance.
constexpr float ResearchDistance = 0.5f;

const Vec2 Forward{0, 1};

}  // namespace

void NpcInput::Init(CharacterModel& model) {
  _model = model;
  _npcDto = *model.NpcDto;
  _transform = GetNode();
  const auto planTrip = [this] {
    SetNormalDestination();
    SetMoveToGimmickSnowLevel();
  };
  planTrip();
  model.CurrentStateType().OnChange(*this, [planTrip](CharacterStateType type) {
    if (type == CharacterStateType::Normal) planTrip();
  });
  EveryFrame([this] { SetDestination(); });
}

// Only where its ball, as big as it is now, can follow, or a bank would stop it short of the point.
void NpcInput::SetNormalDestination() {
  const Vec2 point = _model->CurrentField->GetRandomPosition(BallReach());
  _destination = {point.x, _transform->Position().y, point.y};
}

float NpcInput::BallReach() const {
  return GetNode().Get<CharacterView>()->BallReach(_model->SnowCount().Value());
}

void NpcInput::SetMoveToGimmickSnowLevel() {
  _moveToGimmickSnowLevel = Random::Integer(_npcDto.ResearchMinSnowCount, _npcDto.ResearchMaxSnowCount);
}

void NpcInput::SetDestination() {
  if (_model->SnowCount().Value() >= _moveToGimmickSnowLevel) {
    _destination = _model->CurrentGimmick->StartTransform->Position();
  } else if (SquaredLength(_destination - _transform->Position()) <= ResearchDistance ||
             !CanReachDestination()) {
    SetNormalDestination();
  }
}

// A ball that has grown on the way may no longer fit between the point and the banks.
bool NpcInput::CanReachDestination() const {
  return _model->CurrentField->ReachableArea(BallReach()).Contains({_destination.x, _destination.z});
}

Vec2 NpcInput::GetDirection() const {
  if (_model->IsIn(CharacterStateType::Normal)) {
    const Vec3 way = _destination - _transform->Position();
    return NormalizeOrZero(Vec2(way.x, way.z));
  }
  return _model->IsIn(CharacterStateType::Gondora) || _model->HasSnow() ? Forward : -Forward;
}

}  // namespace tumble
