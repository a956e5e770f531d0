#pragma once

#include <functional>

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

// The small master that every start downloads, to learn whether the stored game master is current. It is
// never taken from the database, so a file that lacks one of its tables is refused and stores nothing.
struct VersionMasterModel : MasterModel {
  VersionMasterModel();
  ~VersionMasterModel();

  bool IsComplete() const override;

  VersionInfoDAO VersionInfo;
  ReleasedMasterDAO ReleasedMaster;
};

// The game's stages, tuning and texts. A table that a download lacks is read back from the database.
struct GameMasterModel : MasterModel {
  GameMasterModel();
  ~GameMasterModel();

  // Whether the tables that a race and the home screen read have rows, and so do the rides and bonus goals
  // when a stage names any. The other tables may be empty in a good master.
  bool IsComplete() const override;
  // What StageCheck names, once the tables that a race reads are all there. Where they are not, the master is
  // not taken for current anyway.
  std::vector<std::string> FindFaults() const override;

  // Each stage that no race could be built on, one line each. Only the race can tell, so the wiring above
  // this layer hands the check in; without one, the stages are taken as they are.
  std::function<std::vector<std::string>(const GameMasterModel&)> StageCheck;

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

 private:
  void KeepAbsent(Table& table) override { table.Record2Cache(); }
  // What the download does hold is better stored than thrown away. Its version is not recorded, though, so
  // that the next start downloads it again.
  bool MayStoreIncomplete() const override { return true; }
};

}  // namespace tumble
