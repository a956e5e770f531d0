/*
 * Lists each model's tables for the code that handles them alike, and judges whether a downloaded
 * or stored master can be used. Completeness looks only at whether tables have rows; faults in the
 * stages are left to StageCheck.
 */
#include "data/master/Models.h"

#include <algorithm>

namespace tumble {

// The list points at this object's own members, so it holds only while the object lives.
PlayerModel::PlayerModel() { _tables = {&PlayerInfo, &PlayerAnalytics, &PlayerSkin}; }

// Stops at the first table that fails. DBModel::LoadPlayer runs this inside its transaction and
// takes false as a failed load.
bool PlayerModel::Init() { return PlayerInfo.Init() && PlayerAnalytics.Init() && PlayerSkin.Init(); }

VersionMasterModel::VersionMasterModel() : MasterModel(MasterType::Version) {
  _tables = {&VersionInfo, &ReleasedMaster};
}

GameMasterModel::GameMasterModel() : MasterModel(MasterType::Game) {
  _tables = {&Word,       &Parameter, &AbTest,       &SdkIds, &TenjinEvent, &Push,           &IapProduct,
             &StageOrder, &Stage,     &StageContent, &Field,  &Gimmick,     &AfterGimmick,   &GoalGimmick,
             &Npc,        &NpcName,   &Bg,           &Skin,   &BoxCoin,     &GdprPartnerLink};
}

bool VersionMasterModel::IsComplete() const { return !VersionInfo.IsEmpty() && !ReleasedMaster.IsEmpty(); }

bool GameMasterModel::IsComplete() const {
  const Table* const needed[] = {&Word,    &Parameter, &StageOrder, &Stage, &StageContent, &Field,
                                 &Gimmick, &Npc,       &NpcName,    &Bg,    &Skin};
  // An id of 0 names no ride. One row with AfterGimmickId 3 makes an empty AfterGimmick table a
  // gap, though whether row 3 exists is not looked up here.
  const bool namesRides =
      StageContent.FindFirst([](const auto& row) { return row.AfterGimmickId != 0; }) != nullptr;
  const bool namesBonusGoals =
      Stage.FindFirst([](const auto& row) { return row.GoalGimmickId != 0; }) != nullptr;
  return std::ranges::none_of(needed, &Table::IsEmpty) && !(namesRides && AfterGimmick.IsEmpty()) &&
         !(namesBonusGoals && GoalGimmick.IsEmpty());
}

std::vector<std::string> GameMasterModel::FindFaults() const {
  // An incomplete master also gives an empty list, so a caller must ask IsComplete as well, as
  // LoadMasterData does.
  if (StageCheck && IsComplete()) return StageCheck(*this);
  return {};
}

// Defined here, so that the files that read a table need not compile the code of all twenty-five.
PlayerModel::~PlayerModel() = default;
VersionMasterModel::~VersionMasterModel() = default;
GameMasterModel::~GameMasterModel() = default;

}  // namespace tumble
