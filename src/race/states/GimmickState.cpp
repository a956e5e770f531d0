#include "race/states/GimmickState.h"

#include "engine/render/SnowTrail.h"
#include "race/InGameTagName.h"
#include "race/gimmicks/BaseAfterGimmick.h"
#include "race/gimmicks/BaseGimmick.h"

namespace tumble {
namespace {

// A body this far behind the start must be clear of the entry trigger, or it could not enter again.
constexpr float ReturnDistance = 0.15f;

}  // namespace

void GimmickState::Init(const StateArguments& arg, CharacterStateType type) {
  BaseState::Init(arg, type);
  WatchTrigger(InGameTagName::End, [this](Node&) { Exit(); });
}

// The racer turns onto its gimmick as it steps on, or its ball would stick out over the side until it moved.
void GimmickState::OnStart() {
  _model->TrailUpdater->IsDrawing = false;
  FaceAlongCourse(true);
  PlaceAtStart();
}

void GimmickState::PlaceAtStart() {
  const Vec3 start = Gimmick().StartTransform->Position();
  _transform->SetPosition({start.x, _transform->Position().y, start.z});
}

void GimmickState::OnRaceOver() { _animator->PlayWholeBody(AnimatorStateName::Idle); }

void GimmickState::CheckReturn() {
  if (PosZ() < Gimmick().StartPosZ() - ReturnDistance) _model->SetState(CharacterStateType::Normal);
}

void GimmickState::HoldAt(float limitZ) {
  if (_model->HasSnow() || Gimmick().IsComplete() || PosZ() < limitZ) return;
  const Vec3 position = _transform->Position();
  _transform->SetPosition({position.x, position.y, limitZ});
}

void GimmickState::Exit() {
  Gimmick().EndWall->SetActive(true);
  if (Gimmick().AfterGimmick) {
    EnterAfterGimmick();
  } else {
    EnterNextField();
  }
}

}  // namespace tumble
