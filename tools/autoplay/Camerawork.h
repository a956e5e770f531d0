#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "app/Application.h"
#include "race/racers/CharacterModel.h"

namespace tumble {

// Takes a picture of every screen, once, and of everything that the player does, once a level. The files are
// numbered in the order taken.
class Camerawork {
 public:
  Camerawork(Application& game, std::filesystem::path directory);

  // Call after every frame.
  void Watch(float seconds);

 private:
  // The player at the end of a road that it has run out of snow for, and the road once it is whole.
  void WatchRoad(const CharacterModel& racer, float seconds);
  void Shoot(const std::string& name);

  Application& _game;
  std::filesystem::path _directory;
  std::string _subject;
  float _subjectAge = 0;
  float _heldAge = 0;
  std::set<std::string> _taken;
};

}  // namespace tumble
