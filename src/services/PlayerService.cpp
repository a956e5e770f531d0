/*
 * Reads and changes the player's single saved record. Getters read the record afresh on each call,
 * and setters save it as part of each change, so this class holds no copy that could go stale. The
 * MasterEnv field has a second role: its default marks a record that was never used, and Init
 * fills in only such a record. Init therefore has to run before SetMasterEnv, which replaces that
 * mark with the name of an environment.
 */
#include "services/PlayerService.h"

#include "data/master/GlobalMasterEnv.h"
#include "framework/LQAudioManager.h"
#include "framework/LQTimeUtil.h"
#include "framework/Service.h"
#include "platform/Platform.h"
#include "services/PlayerRecord.h"

namespace tumble {
namespace {

// The column's default, by which a record that has never been used is known.
constexpr std::string_view FreshMasterEnv = "0";

// The remote configuration decides first. Those whom it leaves in production, its control group included, the
// analytics service may send to a test of its own.
std::string ChooseMasterEnv() {
  const std::string production(GlobalMasterEnv::Prd);
  AnalyticsService& analytics = *Service::Analytics();

  std::string env = Service::Firebase()->GetRemoteConfigValue(GlobalMasterEnv::Key);
  // Reported before env can be replaced below, so the first answer is kept apart from the second
  // one.
  analytics.SetMasterEnvCustomDimension01(env);
  // Production and production with the Ctrl suffix both go on to the second choice. Any other name
  // is kept as it came, and the second dimension is then not set.
  if (env == production || env == production + std::string(GlobalMasterEnv::Ctrl)) {
    env = analytics.GetRemoteConfigValue(GlobalMasterEnv::Key, production);
    analytics.SetMasterEnvCustomDimension02(env);
  }
  // Stored, that name would make the next start wipe the player's progress.
  return env == FreshMasterEnv ? production : env;
}

}  // namespace

void PlayerService::Init() {
  // A record in use is left alone, or each start would overwrite the player's settings and stage.
  // The null test must come first, because MasterEnv() reads through the record.
  if (!DBModel::I().Player.PlayerInfo.Value() || MasterEnv() != FreshMasterEnv) return;
  PlayerInfoDTO& record = PlayerRecord();
  record.SeVolume = 1;
  record.BgmVolume = 1;
  record.EnableSound = false;
  record.EnableVibe = false;
  record.IsFirstReview = true;
  record.IsTutorial = true;
  record.PlayerName = "Player";
  // Replaces the fresh mark, so the next Init returns early.
  record.MasterEnv = GlobalMasterEnv::Prd;
  record.CurrentStageNum = 1;
  record.PlayerSkinId = 1;
  record.PlayerItemId = 1;
  record.IsShareMyData = true;
  record.IsLaunchFirst = true;
  // The fields above are written directly and saved here once, where SavePlayerField would save
  // after each of them.
  SavePlayerRecord();
}

// Returns the new balance, or 0 for a negative amount, which changes nothing; that 0 says nothing
// about the balance. The sum stops at the top of the int range: 2147483640 plus 100 gives
// 2147483647.
int PlayerService::AddCoin(int num) {
  if (num < 0) return 0;
  AddToPlayerField(&PlayerInfoDTO::Coin, num);
  return Coin();
}

bool PlayerService::PayCoin(int num) {
  // A negative price would add coins, so it is refused. With 100 coins, a price of 100 leaves 0,
  // while 101 returns false and changes nothing.
  if (num < 0 || Coin() < num) return false;
  AddToPlayerField(&PlayerInfoDTO::Coin, -num);
  return true;
}

void PlayerService::SetSeVolume(float val) {
  // Without an audio manager only the audible change is skipped; the setting is saved either way.
  if (LQAudioManager* audio = LQAudioManager::I()) audio->SetSEVolume(val);
  SavePlayerField(&PlayerInfoDTO::SeVolume, val);
}

void PlayerService::SetBgmVolume(float val) {
  if (LQAudioManager* audio = LQAudioManager::I()) audio->SetBgmVolume(val);
  SavePlayerField(&PlayerInfoDTO::BgmVolume, val);
}

std::string PlayerService::SetMasterEnv() {
  std::string env = ChooseMasterEnv();
  // Compared before the save below, which overwrites the old name that the test and the log
  // message need.
  if (env != MasterEnv()) {
    // The stored game master is another environment's, so it must not pass for current.
    Platform::Current().Log->Write(LogLevel::Information, "マスター環境が" + MasterEnv() + " => " + env +
                                                              "変更されたのでGameVersionをリセットする");
    // Set without a save of its own, since the save of MasterEnv that follows stores the record
    // with both changes.
    PlayerRecord().GameVersion = 0;
  }
  SavePlayerField(&PlayerInfoDTO::MasterEnv, env);
  return env;
}

// The getters from here on read through the record without a null check, so the record must exist
// before they are called.
int PlayerService::Coin() const { return PlayerRecord().Coin; }
int PlayerService::Key() const { return PlayerRecord().Key; }
int PlayerService::CurrentStageNum() const { return PlayerRecord().CurrentStageNum; }
bool PlayerService::IsTutorial() const { return PlayerRecord().IsTutorial; }
std::string PlayerService::PlayerName() const { return PlayerRecord().PlayerName; }
int PlayerService::PlayerSkinId() const { return PlayerRecord().PlayerSkinId; }
int PlayerService::PlayerItemId() const { return PlayerRecord().PlayerItemId; }
int PlayerService::PlayerNormalSkinParamCount() const { return PlayerRecord().PlayerNormalSkinParamCount; }
// Reads the item counter, the same one that AddToPlayerItemParamCount raises.
int PlayerService::PlayerLaserParamCount() const { return PlayerRecord().PlayerItemParamCount; }
float PlayerService::SeVolume() const { return PlayerRecord().SeVolume; }
float PlayerService::BgmVolume() const { return PlayerRecord().BgmVolume; }
bool PlayerService::Sound() const { return PlayerRecord().EnableSound; }
bool PlayerService::Vibe() const { return PlayerRecord().EnableVibe; }
bool PlayerService::Noti() const { return PlayerRecord().EnableNoti; }
bool PlayerService::IsAgreeServiceTerms() const { return PlayerRecord().IsAgreeServiceTerms; }
bool PlayerService::IsShareMyData() const { return PlayerRecord().IsShareMyData; }
std::string PlayerService::MasterEnv() const { return PlayerRecord().MasterEnv; }
int PlayerService::GameVersion() const { return PlayerRecord().GameVersion; }

void PlayerService::SetKey(int num) { SavePlayerField(&PlayerInfoDTO::Key, num); }

// Goes up by one stage per call, so events about the stage just finished must read the number
// first.
void PlayerService::InCreaseCurrentStageNum() { AddToPlayerField(&PlayerInfoDTO::CurrentStageNum, 1); }

void PlayerService::SetLastSendStartOrderId(int id) {
  SavePlayerField(&PlayerInfoDTO::LastSendStartOrderId, id);
}

void PlayerService::ClearTutorial() { SavePlayerField(&PlayerInfoDTO::IsTutorial, false); }

void PlayerService::SetPlayerName(std::string playerName) {
  SavePlayerField(&PlayerInfoDTO::PlayerName, std::move(playerName));
}

void PlayerService::SetPlayerSkinId(int skinId) { SavePlayerField(&PlayerInfoDTO::PlayerSkinId, skinId); }

void PlayerService::SetPlayerItemId(int itemId) { SavePlayerField(&PlayerInfoDTO::PlayerItemId, itemId); }

void PlayerService::AddToPlayerNormalSkinParamCount(int count) {
  AddToPlayerField(&PlayerInfoDTO::PlayerNormalSkinParamCount, count);
}

void PlayerService::ResetNormalSkinParamCount() {
  SavePlayerField(&PlayerInfoDTO::PlayerNormalSkinParamCount, 0);
}

void PlayerService::AddToPlayerItemParamCount(int count) {
  AddToPlayerField(&PlayerInfoDTO::PlayerItemParamCount, count);
}

void PlayerService::AddSkinAppealCount() { AddToPlayerField(&PlayerInfoDTO::SkinAppealCount, 1); }

// Takes back one AddSkinAppealCount. Keep the two paired, as the count does not stop at zero.
void PlayerService::DecreaseSkinAppealCount() { AddToPlayerField(&PlayerInfoDTO::SkinAppealCount, -1); }

void PlayerService::SwitchEnableSound() { SavePlayerField(&PlayerInfoDTO::EnableSound, !Sound()); }

void PlayerService::SetVibe(bool enable) { SavePlayerField(&PlayerInfoDTO::EnableVibe, enable); }

// Writes the opposite of the stored flag, so two calls cancel out; SetVibe suits a caller that
// needs a definite state.
void PlayerService::SwitchEnableVibe() { SavePlayerField(&PlayerInfoDTO::EnableVibe, !Vibe()); }

void PlayerService::SetNoti(bool enable) { SavePlayerField(&PlayerInfoDTO::EnableNoti, enable); }

void PlayerService::SetAgreeServiceTerms(bool agree) {
  SavePlayerField(&PlayerInfoDTO::IsAgreeServiceTerms, agree);
}

void PlayerService::SetShareMyData(bool isShare) { SavePlayerField(&PlayerInfoDTO::IsShareMyData, isShare); }

// SetMasterEnv puts this back to 0 when the environment changes, so a version stored before such a
// change is lost.
void PlayerService::SetGameVersion(int version) { SavePlayerField(&PlayerInfoDTO::GameVersion, version); }

void PlayerService::SaveGameStartTime() {
  // Each call replaces the earlier start time, so the record holds just the latest one.
  SavePlayerField(&PlayerInfoDTO::GameStartedAt, LQTimeUtil::GetNow());
}

}  // namespace tumble
