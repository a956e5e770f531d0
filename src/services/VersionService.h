#pragma once

#include <string>

#include "data/tables/MasterRecords.h"

namespace tumble {

// Decides from the version master whether the game master must be downloaded, and whether the app is too old
// to run. A version master only counts as loaded with a row in each of its tables.
class VersionService {
 public:
  // The app's version differs from that of the last complete boot.
  bool IsAppVersionUp() const;
  // Records a new version, which also allows another review prompt.
  void RefreshAppVersion();

  // The row of the running version, else the last one.
  Record<ReleasedMasterDTO> GetReleasedMasterEntity() const;
  int GetGameMasterVersion() const;
  bool IsLocalGameMasterVersionOld() const;
  bool ShouldUpdateGameMaster() const;

  bool IsForceUpdateAppVersion() const;
  // The store page that the update notice opens.
  std::string ForceUpdateLink() const;
};

}  // namespace tumble
