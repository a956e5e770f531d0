#pragma once

#include "data/master/Models.h"
#include "framework/Singleton.h"

namespace tumble {

// The data root: it owns every cached table and fills them at start-up. A job that fails calls its `onFailed`
// once and never ends; whoever started it stops it.
class DBModel : public Singleton<DBModel> {
 public:
  // Makes the database usable and loads the player's tables, once. A save or key file that cannot be read,
  // and a save that lacks one of the player's tables or the player's row, is left as it is and named on
  // standard error. The start is refused, by a std::runtime_error that names the cause and before the save
  // is changed, when the save cannot be written or its path is too long for the database. Triggers, views
  // and indexes in the save are removed, and named on standard error.
  Routine Init(Action onFailed);
  // Runs Init again in full.
  Routine Reset(Action callback, Action onFailed);
  // Downloads the version master, then the game master unless the stored one is current.
  Routine LoadMasterData(std::string env, Action onFailed);

  bool IsCompleteReady() const { return IsInitialize && IsCompleteLoadMasterData; }

  // The game master's address needs the version master.
  static std::string GetMasterDownloadUrl(std::string_view env, MasterType type);
  // Brings the packaged key file into the data folder, unless it holds no key, or the save is there and does
  // not open with it. The copy that opens the save then stays.
  static void CopyDataFile();

  PlayerModel Player;
  VersionMasterModel Version;
  GameMasterModel Game;
  bool IsInitialize = false;
  bool IsCompleteLoadMasterData = false;

 private:
  static void RefuseTooLongPath();
  bool LoadPlayer();
  void RefuseUnwritableSave();
};

}  // namespace tumble
