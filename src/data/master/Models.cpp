#include "data/master/Models.h"

namespace tumble {

PlayerModel::PlayerModel() { _tables = {&PlayerInfo, &PlayerAnalytics, &PlayerSkin}; }

bool PlayerModel::Init() { return PlayerInfo.Init() && PlayerAnalytics.Init() && PlayerSkin.Init(); }

VersionMasterModel::VersionMasterModel() : MasterModel(MasterType::Version) {
  _tables = {&VersionInfo, &ReleasedMaster};
}

GameMasterModel::GameMasterModel() : MasterModel(MasterType::Game) {
  _tables = {&Word,       &Parameter, &AbTest,       &SdkIds, &TenjinEvent, &Push,           &IapProduct,
             &StageOrder, &Stage,     &StageContent, &Field,  &Gimmick,     &AfterGimmick,   &GoalGimmick,
             &Npc,        &NpcName,   &Bg,           &Skin,   &BoxCoin,     &GdprPartnerLink};
}

// Defined here, so that the files that read a table need not compile the code of all twenty-five.
PlayerModel::~PlayerModel() = default;
VersionMasterModel::~VersionMasterModel() = default;
GameMasterModel::~GameMasterModel() = default;

}  // namespace tumble
