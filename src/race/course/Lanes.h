#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

namespace tumble {

struct Material;
class MeshRenderer;

// The character id of the player. Rivals count from 1, left to right.
inline constexpr int PlayerCharacterId = 0;

struct Lane {
  float X = 0;
  int CharacterID = PlayerCharacterId;
};

// A frame's cost grows with the square of the racers, so a runaway list would freeze the game.
inline constexpr size_t MaxLanes = 32;

// Reads a stage's racer list, such as "2,0,3": 0 is the player, any other number a row of the "npc" table.
// A piece that is not a number counts as 1.
std::vector<int> ParseCharacterIdList(std::string_view text);
// Why no race can be run with the list, or nothing: it needs the player exactly once and at most MaxLanes
// racers, and rivals need a row of the "npc" table to play by.
std::optional<std::string_view> FindCharacterIdListFault(const std::vector<int>& characterIdList,
                                                         bool hasNpcRows);

// One lane for each entry of the list, spread evenly over the course.
std::vector<Lane> LayOutLanes(const std::vector<int>& characterIdList);

// The colour that marks a racer and everything in its lane.
Asset<Material> LoadLaneMaterial(int characterId);
void PaintInLaneColor(const std::vector<Ref<MeshRenderer>>& renderers, int characterId);

}  // namespace tumble
