#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/MasterRecords.h"
#include "engine/core/Observable.h"
#include "engine/core/Ref.h"
#include "race/states/IState.h"

namespace tumble {

class BaseGimmick;
class BridgeGimmick;
class CharacterInput;
class CircusMagmaGimmick;
class Field;
class Gondora;
class NormalGoalGimmick;
class SkateMagmaGimmick;
class SkateWaterGimmick;
class SkiJump;
class SlopeGimmick;
class SnowTrail;
class StairGimmick;
class Trolley;

// All that one racer's states share: which of them is current, the snow carried, and the place on the course.
class CharacterModel : public Owner {
 public:
  void AddState(CharacterStateType type, IState& state) { _stateDic.emplace(type, &state); }
  // By the time this returns, the old state has ended and the new one has started.
  void SetState(CharacterStateType type);
  const Observable<CharacterStateType>& CurrentStateType() const { return _currentStateType; }
  bool IsIn(CharacterStateType type) const { return _currentStateType.Value() == type; }
  IState* PreviousState() const { return _previousState; }
  IState* CurrentState() const { return _currentState; }

  const Observable<int>& SnowCount() const { return _snowCount; }
  bool HasSnow() const { return _snowCount.Value() > 0; }
  void SetLimitSnowCount();
  // Gathering stops at the limit.
  void IncreaseSnowCount();
  void DecreaseSnowCount();
  // A boost may go beyond the limit.
  void SetSnowCount(int count) { _snowCount.Set(count); }
  void SetMaxSnowCount() { _snowCount.Set(_limitSnowCount); }
  void ResetSnowCount() { _snowCount.Set(0); }

  Ref<CharacterInput> Input;
  bool IsPlayer = false;
  int CharacterID = 0;
  std::string CharacterName;
  // A rival's strength; nothing for the player.
  std::optional<NpcDTO> NpcDto;
  Ref<SnowTrail> TrailUpdater;

  // The index of the current field, and so of the current gimmick.
  int FieldLevel = 0;
  Ref<Field> CurrentField;
  std::vector<Ref<BaseGimmick>> MyGimmickList;
  Ref<BaseGimmick> CurrentGimmick;

  // Each is set just before the racer switches to the state that uses it.
  Ref<BridgeGimmick> CurrentBridgeGimmick;
  Ref<SkateWaterGimmick> CurrentSkateWaterGimmick;
  Ref<SkateMagmaGimmick> CurrentSkateMagmaGimmick;
  Ref<CircusMagmaGimmick> CurrentCircusMagmaGimmick;
  Ref<StairGimmick> CurrentStairGimmick;
  Ref<SlopeGimmick> CurrentSlopeGimmick;
  Ref<Gondora> CurrentGondora;
  Ref<SkiJump> CurrentSkiJump;
  Ref<Trolley> CurrentTrolley;
  Ref<tumble::NormalGoalGimmick> NormalGoalGimmick;

 private:
  Observable<CharacterStateType> _currentStateType{CharacterStateType::Ready};
  // The states are components of the node that this model belongs to, so they live exactly as long.
  IState* _previousState = nullptr;
  IState* _currentState = nullptr;
  std::map<CharacterStateType, IState*> _stateDic;
  Observable<int> _snowCount;
  int _limitSnowCount = 0;
};

}  // namespace tumble
