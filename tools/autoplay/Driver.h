#pragma once

#include <optional>

#include "autoplay/Style.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace tumble {

class CharacterPresenter;

// Decides which way to hold the stick in a race. It only looks at the game.
class Driver {
 public:
  Driver(Style style, uint64_t seed) : _style(style), _random(seed) {}

  // For this frame; zero is hands off.
  Vec2 Steer(CharacterPresenter& player);

 private:
  Vec2 Flail();
  Vec2 Think(CharacterPresenter& player);
  Vec2 RunOnField(CharacterPresenter& player);
  Vec2 Wander(CharacterPresenter& player);

  Style _style;
  RandomSource _random;
  Vec2 _direction{0};
  double _nextDecision = 0;

  // The plan for this trip to the obstacle.
  bool _hasPlan = false;
  int _spareSnow = 0;
  std::optional<Vec2> _waypoint;
};

}  // namespace tumble
