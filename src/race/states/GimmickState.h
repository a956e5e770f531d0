#pragma once

#include "race/states/BaseState.h"

namespace tumble {

// What crossing any gimmick has in common: the racer starts on its middle line, leaves by the exit once that
// is open, and is back on its field as soon as it is behind the start.
class GimmickState : public BaseState {
 public:
  void Init(const StateArguments& arg, CharacterStateType type) override;
  void OnStart() override;

 protected:
  virtual BaseGimmick& Gimmick() const = 0;
  virtual void PlaceAtStart();
  void OnRaceOver() override;

  float PosZ() const { return _transform->Position().z; }
  void CheckReturn();
  // Keeps a racer without snow from going beyond what is built.
  void HoldAt(float limitZ);

 private:
  void Exit();
};

}  // namespace tumble
