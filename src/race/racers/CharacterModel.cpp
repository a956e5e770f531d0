/*
 * Keeps a racer's current state and its snow count, and announces changes to both through
 * observables.
 */
#include "race/racers/CharacterModel.h"

#include "framework/LQAudioManager.h"
#include "framework/LQVibrateManager.h"
#include "race/Tuning.h"

namespace tumble {

void CharacterModel::SetState(CharacterStateType type) {
  // Both pointers change before the observable does, because its subscriber ends the previous
  // state and starts the current one through them.
  _previousState = std::exchange(_currentState, _stateDic.at(type));
  _currentStateType.Set(type);
}

void CharacterModel::SetLimitSnowCount() {
  _limitSnowCount = IsPlayer ? CountParam("limit_snow_count") : NpcDto->LimitSnowCount;
}

void CharacterModel::IncreaseSnowCount() {
  // With a limit of 10, a count boosted to 12 stays 12.
  if (_snowCount.Value() < _limitSnowCount) _snowCount.Set(_snowCount.Value() + 1);
}

void CharacterModel::DecreaseSnowCount() {
  if (!HasSnow()) return;
  if (IsPlayer) {
    LQAudioManager::I()->PlaySE("hyu", false);
    LQVibrateManager::I()->PlayVibrate(VibrateType::Selection);
  }
  _snowCount.Set(_snowCount.Value() - 1);
}

}  // namespace tumble
