#pragma once

#include "data/master/BaseModel.h"
#include "data/tables/MasterTables.h"
#include "data/tables/PlayerTables.h"

namespace tumble {

// What the player has done and chosen.
struct PlayerModel : BaseModel {
  PlayerModel();
  ~PlayerModel();

  // Creates or migrates the tables. False when that failed for one of them.
  bool Init();

  PlayerInfoDAO PlayerInfo;
  PlayerAnalyticsDAO PlayerAnalytics;
  PlayerSkinDAO PlayerSkin;
};

// The small master that every start downloads, to learn whether the stored game master is current.
struct VersionMasterModel : MasterModel {
  VersionMasterModel();
  ~VersionMasterModel();

  VersionInfoDAO VersionInfo;
  ReleasedMasterDAO ReleasedMaster;
};

// The game's stages, tuning and texts.
struct GameMasterModel : MasterModel {
  GameMasterModel();
  ~GameMasterModel();

  WordDAO Word;
  ParameterDAO Parameter;
  AbTestDAO AbTest;
  SdkIdsDAO SdkIds;
  TenjinEventDAO TenjinEvent;
  PushDAO Push;
  IapProductDAO IapProduct;
  StageOrderDAO StageOrder;
  StageDAO Stage;
  StageContentDAO StageContent;
  FieldDAO Field;
  GimmickDAO Gimmick;
  AfterGimmickDAO AfterGimmick;
  GoalGimmickDAO GoalGimmick;
  NpcDAO Npc;
  NpcNameDAO NpcName;
  BgDAO Bg;
  SkinDAO Skin;
  BoxCoinDAO BoxCoin;
  GdprPartnerLinkDAO GdprPartnerLink;
};

}  // namespace tumble
