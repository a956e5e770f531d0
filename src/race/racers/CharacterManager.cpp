/*
 * Turns a stage's racer list into racers on their lanes and keeps them in that order.
 * CreateCharacters parses the list, lays out the lanes and spawns a presenter for each, with the
 * camera put on the player. InitCharacters then ties the same presenters to the course, so it has
 * to come second.
 */
#include "race/racers/CharacterManager.h"

#include <algorithm>

#include "data/master/DBModel.h"
#include "engine/core/Random.h"
#include "framework/LinqExt.h"
#include "framework/ResourcesData.h"
#include "framework/Service.h"
#include "race/Templates.h"
#include "race/course/Lanes.h"
#include "race/flow/CameraManager.h"
#include "race/racers/CharacterPresenter.h"

namespace tumble {
namespace {

// An id without a row gets a random rival instead. That needs at least one row, or value() throws,
// which is why CanCreateCharacters passes on whether the table is empty.
NpcDTO ChooseNpc(int id) {
  const auto& table = DBModel::I().Game.Npc;
  if (const auto npc = table.FindById(id)) return *npc;
  return *LinqExt::RandomAt(table.Values()).value();
}

// Hands out the rivals' names at random. One comes up again only when all have been used.
class NameDraw {
 public:
  std::string Next() {
    if (_left.empty()) {
      for (const auto& row : DBModel::I().Game.NpcName.Values()) _left.push_back(row->NpcName);
    }
    // Still empty after the refill means that the table has no names; drawing from it would have
    // no valid index.
    if (_left.empty()) return "";
    const auto drawn = _left.begin() + Random::Integer(0, static_cast<int>(_left.size()));
    std::string name = std::move(*drawn);
    _left.erase(drawn);
    return name;
  }

 private:
  std::vector<std::string> _left;
};

}  // namespace

bool CharacterManager::CanCreateCharacters(std::string_view npcIdStr) {
  return !FindCharacterIdListFault(ParseCharacterIdList(npcIdStr), !DBModel::I().Game.Npc.IsEmpty());
}

void CharacterManager::CreateCharacters(std::string_view npcIdStr) {
  _characterIdList = ParseCharacterIdList(npcIdStr);
  const std::vector<Lane> lanes = LayOutLanes(_characterIdList);
  NameDraw names;
  for (size_t i = 0; i < lanes.size(); ++i) {
    const auto [x, id] = lanes[i];
    if (id == PlayerCharacterId) {
      CharacterPresenter& player = Spawn("Player", x);
      player.Init(id, Service::Player()->PlayerName(), std::nullopt);
      CameraManager::I()->SetPlayingCam(player.GetNode());
    } else {
      // Lane i belongs to entry i of the parsed list, whose number picks the rival's strength,
      // while the lane's own id becomes the racer's CharacterID.
      const NpcDTO npc = ChooseNpc(_characterIdList[i]);
      Spawn("NPC", x).Init(id, names.Next(), npc);
    }
  }
}

CharacterPresenter& CharacterManager::Spawn(std::string_view templateName, float x) {
  Node& racer = LoadTemplate(ResourcesData::CharacterPath, templateName)->InstantiateAt(AxisX * x);
  return *_characterList.emplace_back(racer.Get<CharacterPresenter>());
}

void CharacterManager::InitCharacters() {
  for (const auto& racer : _characterList) {
    racer->SetCurrentStageInfo();
    racer->InitInput();
    racer->Bind();
  }
}

CharacterPresenter* CharacterManager::GetPlayerPresenter() const {
  for (const auto& racer : _characterList) {
    if (racer->Model().IsPlayer) return racer;
  }
  return nullptr;
}

}  // namespace tumble
