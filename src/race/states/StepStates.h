#pragma once

#include "race/gimmicks/StepGimmick.h"
#include "race/states/GimmickState.h"

namespace tumble {

// Climbing a gimmick whose pieces appear under the racer, for one snow every few pieces.
class StepState : public GimmickState {
 protected:
  explicit StepState(std::string_view consumeCountKey);

  StepGimmick& Gimmick() const override = 0;
  virtual void CreatePiece() = 0;

  // A whole frame of going up or down, sinking by that share of gravity while off the ground.
  void Advance(bool isForward, float speed, float gravityShare);
  void Clamp();

 private:
  void CheckPosition();

  int _consumeStairCount;
  // Pieces since the last snow was paid. They carry over to the next climb of the same kind.
  int _consumeCount = 0;
};

// On stairs the racer moves only while the stick is pushed.
class StairState : public StepState {
 public:
  StairState();
  void OnUpdate(Vec2 direction) override;

 protected:
  StepGimmick& Gimmick() const override { return *_model->CurrentStairGimmick; }
  void CreatePiece() override { _model->CurrentStairGimmick->CreateStair(); }

 private:
  float _moveSpeed;
};

// On a slope the racer slides back down unless the stick is pushed uphill.
class SlopeState : public StepState {
 public:
  SlopeState();
  void OnStart() override;
  void OnUpdate(Vec2 direction) override;

 protected:
  StepGimmick& Gimmick() const override { return *_model->CurrentSlopeGimmick; }
  void CreatePiece() override { _model->CurrentSlopeGimmick->CreateSlope(); }

 private:
  void Move(Vec2 direction);

  float _forwardMoveSpeed;
  float _backMoveSpeed;
  bool _isForward = true;
};

}  // namespace tumble
