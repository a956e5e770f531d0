/*
 * Turns a stage's racer text into ids, judges the list, and gives each racer a place across the
 * course and a colour. The ids handed on with the lanes are counted afresh from left to right, so
 * apart from 0 the numbers in the list do not reach them.
 */
#include "race/course/Lanes.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/LQUtil.h"
#include "framework/ResourcesData.h"

namespace tumble {
namespace {

constexpr float OuterLaneX = 7;
constexpr int FallbackNpcId = 1;

Asset<Material> LoadOwnMaterial(int characterId) {
  const std::string name = characterId == PlayerCharacterId ? "Player" : fmt::format("NPC{}", characterId);
  return Resources::Load<Material>(std::string(ResourcesData::CharaMaterialPath) + name);
}

}  // namespace

std::vector<int> ParseCharacterIdList(std::string_view text) {
  std::vector<int> entries;
  // The fallback is not 0, so an unreadable piece never counts as a second player.
  for (const std::string& piece : LQUtil::CommaToArrayStr(text))
    entries.push_back(LQUtil::ParseInt(piece).value_or(FallbackNpcId));
  return entries;
}

std::optional<std::string_view> FindCharacterIdListFault(const std::vector<int>& characterIdList,
                                                         bool hasNpcRows) {
  // An empty list fails here too, so more than one entry below means at least one rival.
  if (std::ranges::count(characterIdList, PlayerCharacterId) != 1) return "needs exactly one 0, the player";
  if (characterIdList.size() > MaxLanes) return "has more racers than the lanes that a course can hold";
  if (characterIdList.size() > 1 && !hasNpcRows) return "has rivals, but npc has no rows";
  return std::nullopt;
}

// The list "2,0,3" has two gaps, which puts the lanes at -7, 0 and 7 with the ids 1, 0 and 2. A
// lone racer stands at 0, which also avoids dividing by zero gaps, and an empty list gives no
// lanes.
std::vector<Lane> LayOutLanes(const std::vector<int>& characterIdList) {
  const int gaps = static_cast<int>(characterIdList.size()) - 1;
  std::vector<Lane> lanes;
  int nextRivalId = 1;
  for (int i = 0; i <= gaps; ++i) {
    lanes.push_back({.X = gaps == 0 ? 0 : 2 * OuterLaneX / gaps * i - OuterLaneX,
                     .CharacterID = characterIdList[i] == 0 ? PlayerCharacterId : nextRivalId++});
  }
  return lanes;
}

Asset<Material> LoadLaneMaterial(int characterId) {
  // A stage may have more rivals than there are colours; the extra ones share the last.
  for (int id = characterId; id >= PlayerCharacterId; --id) {
    // With colours up to NPC3, id 5 tries NPC5 and NPC4 and then takes NPC3.
    if (auto material = LoadOwnMaterial(id)) return material;
  }
  return LoadOwnMaterial(1);
}

void PaintInLaneColor(const std::vector<Ref<MeshRenderer>>& renderers, int characterId) {
  const auto material = LoadLaneMaterial(characterId);
  for (const auto& renderer : renderers) renderer->SetMaterial(material);
}

}  // namespace tumble
