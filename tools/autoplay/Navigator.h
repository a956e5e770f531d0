#pragma once

#include <deque>
#include <string>

#include "autoplay/Finger.h"
#include "autoplay/Style.h"
#include "engine/core/Random.h"

namespace tumble {

// Names what is on top: an ad, a popup, a panel, or else the scene.
std::string CurrentScreenName();

// Finds the way through everything that is not the race (consent, home, ads, results, offers) by tapping
// what a person could reach.
class Navigator {
 public:
  Navigator(Style style, uint64_t seed, Finger& finger) : _style(style), _random(seed), _finger(finger) {}

  // Makes a detour through the settings, the skin collection and a rewarded ad.
  void PlanTour();
  // Call every frame in which the joystick is not to be had.
  void Act(float seconds);

 private:
  bool TapButton(std::string_view name);
  void MoveOn();
  void PokeAround();

  Style _style;
  RandomSource _random;
  Finger& _finger;
  std::deque<std::string_view> _tour;
  std::string _screen;
  float _waited = 0;
};

}  // namespace tumble
