#pragma once

#include <string_view>
#include <vector>

#include "framework/LQSingletonComponent.h"

namespace tumble {

class CharacterPresenter;

// The roster: it puts the player and the rivals of a stage on the starting line.
class CharacterManager : public LQSingletonComponent<CharacterManager> {
 public:
  // Whether the racer list can be raced with, as FindCharacterIdListFault says.
  static bool CanCreateCharacters(std::string_view npcIdStr);
  void CreateCharacters(std::string_view npcIdStr);
  // Once the course stands.
  void InitCharacters();

  CharacterPresenter* GetPlayerPresenter() const;
  // Both in lane order.
  const std::vector<Ref<CharacterPresenter>>& CharacterList() const { return _characterList; }
  const std::vector<int>& CharacterIdList() const { return _characterIdList; }

 private:
  CharacterPresenter& Spawn(std::string_view templateName, float x);

  std::vector<Ref<CharacterPresenter>> _characterList;
  std::vector<int> _characterIdList;
};

}  // namespace tumble
