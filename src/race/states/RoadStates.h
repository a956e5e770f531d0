#pragma once

#include "race/gimmicks/RoadGimmick.h"
#include "race/states/GimmickState.h"

namespace tumble {

// Crossing a road, which grows under the racer and takes a snow for every stretch of new length.
class RoadState : public GimmickState {
 public:
  void OnUpdate(Vec2 direction) final;
  void OnEnd() override;

 protected:
  RoadState(std::string_view moveSpeedKey, std::string_view consumeDistanceKey);

  RoadGimmick& Gimmick() const override = 0;
  virtual void Animate(Vec2 direction) = 0;
  virtual void Move(Vec2 direction) = 0;

  // This frame's way along the course.
  Vec3 Stride(bool isForward) const;
  // A whole frame of going on foot or on skates.
  void Advance(bool isForward);
  void CheckPosition();

 private:
  float _moveSpeed;
  float _consumeDistance;
  // The leftover distance carries over to the next road, so turning back saves no snow.
  float _makeRoadDistance = 0;
};

// On a bridge the racer walks only while the stick is pushed.
class BridgeState : public RoadState {
 public:
  BridgeState() : RoadState("bridge_gimmick_move_speed", "bridge_gimmick_consume_distance") {}

 protected:
  RoadGimmick& Gimmick() const override { return *_model->CurrentBridgeGimmick; }
  void Animate(Vec2 direction) override { AnimateWalk(direction); }
  void Move(Vec2 direction) override;
};

// On ice the racer never stops; the stick only chooses the way.
class SkateState : public RoadState {
 public:
  void OnStart() override;

 protected:
  using RoadState::RoadState;
  void Animate(Vec2) override { _animator->Play(_skateAnimStateName); }
  void Move(Vec2 direction) override;

 private:
  std::string_view _skateAnimStateName;
  bool _isForward = true;
};

class SkateWaterState : public SkateState {
 public:
  SkateWaterState() : SkateState("skate_water_gimmick_move_speed", "skate_water_gimmick_consume_distance") {}

 protected:
  RoadGimmick& Gimmick() const override { return *_model->CurrentSkateWaterGimmick; }
};

class SkateMagmaState : public SkateState {
 public:
  SkateMagmaState() : SkateState("skate_magma_gimmick_move_speed", "skate_magma_gimmick_consume_distance") {}

 protected:
  RoadGimmick& Gimmick() const override { return *_model->CurrentSkateMagmaGimmick; }
};

}  // namespace tumble
