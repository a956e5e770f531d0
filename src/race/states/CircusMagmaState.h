#pragma once

#include "race/states/RoadStates.h"

namespace tumble {

// Crossing a road on top of the snowball, which shrinks as it goes. Without snow the racer walks.
class CircusMagmaState : public RoadState {
 public:
  CircusMagmaState()
      : RoadState("circus_magma_gimmick_move_speed", "circus_magma_gimmick_consume_distance") {}

  void Init(const StateArguments& arg, CharacterStateType type) override;
  void OnEnd() override;

 protected:
  RoadGimmick& Gimmick() const override { return *_model->CurrentCircusMagmaGimmick; }
  void PlaceAtStart() override;
  void Animate(Vec2 direction) override;
  void Move(Vec2 direction) override;

 private:
  // Stands the ball on the road below that point, and the racer on the ball.
  void Balance(Vec3 point);
  void Dismount();

  // The height of the road.
  float _defaultPosY = 0;
};

}  // namespace tumble
