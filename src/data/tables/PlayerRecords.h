#pragma once

#include <cstdint>
#include <string>

#include "data/tables/BaseDTO.h"

namespace tumble {

// The one record of settings, wallet, progress and consent. A fresh one has the master environment "0".
struct PlayerInfoDTO : PlayerBaseDTO {
  int Id = 0;
  std::string OldAppVersion;  // the app version of the last start
  int GameVersion = 0;        // the version of the stored game master
  float SeVolume = 0;
  float BgmVolume = 0;
  bool EnableReview = false;
  bool EnableNoti = false;
  bool EnableSound = false;
  bool EnableVibe = false;
  int Key = 0;  // treasure-box keys
  int Coin = 0;
  bool IsFirstReview = false;
  int ClearCountForReview = 0;
  bool IsTutorial = false;
  bool IsPushOnAppealed = false;
  std::string PlayerName;
  bool IsAgreeServiceTerms = false;
  int64_t LastFullScreenAdWatchedAt = 0;
  std::string MasterEnv;
  int CurrentStageNum = 0;  // the level to play next, from 1
  int PlayerSkinId = 0;
  int PlayerNormalSkinParamCount = 0;  // progress towards the next gift skin
  int PlayerItemId = 0;
  int PlayerItemParamCount = 0;  // progress towards the next item
  int64_t GameStartedAt = 0;
  bool IsShareMyData = false;
  bool IsLaunchFirst = false;
  int LastSendStartOrderId = 0;
  int SkinAppealCount = 0;  // how many offered skins were declined
};

// The one record of lifetime counters.
struct PlayerAnalyticsDTO : PlayerBaseDTO {
  int Id = 0;
  int InGamePlayCount = 0;
  int OutGameStartUpCount = 0;
  int OutGameSkinUnlockCount = 0;
  int AppStartCount = 0;
};

// A skin that the player owns.
struct PlayerSkinDTO : PlayerBaseDTO {
  int Id = 0;
  int SkinId = 0;
};

}  // namespace tumble
