#pragma once

#include "engine/core/Math.h"

namespace tumble {

enum class CharacterStateType {
  Ready,
  Normal,
  FallDown,
  Bridge,
  SkateWater,
  Gondora,
  Goal,
  Stair,
  SkateMagma,
  SkiJump,
  GoalNormal,
  CircusMagma,
  Slope,
  Trolley
};

// One thing that a racer can be doing.
class IState {
 public:
  virtual void OnStart() = 0;
  // Only while the race is on. The direction is world x and z, of length 1 or 0.
  virtual void OnUpdate(Vec2 direction) = 0;
  virtual void OnEnd() = 0;

 protected:
  ~IState() = default;
};

}  // namespace tumble
