/*
 * Compares the running app and the stored master version with the rows of the version master.
 * RefreshAppVersion makes IsAppVersionUp false, so ShouldUpdateGameMaster has to be asked before
 * it; afterwards a new app version is no longer a reason to download.
 */
#include "services/VersionService.h"

#include "framework/DeviceBridge.h"
#include "framework/LQUtil.h"
#include "services/PlayerRecord.h"

namespace tumble {
namespace {

// Needs the table's row to be there, so the version master has to be loaded first.
const VersionInfoDTO& VersionInfo() { return *DBModel::I().Version.VersionInfo.Value(); }

}  // namespace

bool VersionService::IsAppVersionUp() const {
  // Any difference counts, so going back to an older app is a change too.
  return LQAppVersion::GetAppVersion() != PlayerRecord().OldAppVersion;
}

void VersionService::RefreshAppVersion() {
  if (!IsAppVersionUp()) return;
  PlayerRecord().OldAppVersion = LQAppVersion::GetAppVersion();
  PlayerRecord().EnableReview = true;
  SavePlayerRecord();
}

Record<ReleasedMasterDTO> VersionService::GetReleasedMasterEntity() const {
  const auto& releases = DBModel::I().Version.ReleasedMaster;
  if (auto own = releases.FindBy(&ReleasedMasterDTO::AppVersion, LQAppVersion::GetAppVersion())) return own;
  return releases.Values().empty() ? nullptr : releases.Values().back();
}

// Needs at least one release row, since the entity is null without one.
int VersionService::GetGameMasterVersion() const { return GetReleasedMasterEntity()->AndroidMasterVersion; }

bool VersionService::IsLocalGameMasterVersionOld() const {
  return PlayerRecord().GameVersion < GetGameMasterVersion();
}

bool VersionService::ShouldUpdateGameMaster() const {
  return IsAppVersionUp() || VersionInfo().EveryTimeUpdate == 1 || IsLocalGameMasterVersionOld();
}

bool VersionService::IsForceUpdateAppVersion() const {
  return !LQUtil::IsUnlockTargetAppVer(VersionInfo().MinVersionAndroid, LQAppVersion::GetAppVersion());
}

std::string VersionService::ForceUpdateLink() const { return VersionInfo().ForceUpdateLinkAndroid; }

}  // namespace tumble
