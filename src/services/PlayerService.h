#pragma once

#include <string>

namespace tumble {

// Reads and changes the player's record. It keeps nothing itself, and every change is saved at once.
class PlayerService {
 public:
  // Gives a fresh record its first-run values, and leaves any other alone.
  void Init();

  // Wallet
  int Coin() const;
  // The new balance, which stops at the largest one. A negative amount changes nothing and gives 0.
  int AddCoin(int num);
  // False, with nothing paid, when the balance is short or the price is negative.
  bool PayCoin(int num);
  int Key() const;
  void SetKey(int num);

  // Progress
  int CurrentStageNum() const;
  void InCreaseCurrentStageNum();
  void SetLastSendStartOrderId(int id);
  bool IsTutorial() const;
  void ClearTutorial();

  // Name, skins and the way to the next gift
  std::string PlayerName() const;
  void SetPlayerName(std::string playerName);
  int PlayerSkinId() const;
  void SetPlayerSkinId(int skinId);
  int PlayerItemId() const;
  void SetPlayerItemId(int itemId);
  int PlayerNormalSkinParamCount() const;
  void AddToPlayerNormalSkinParamCount(int count);
  void ResetNormalSkinParamCount();
  // The item progress.
  int PlayerLaserParamCount() const;
  void AddToPlayerItemParamCount(int count);
  void AddSkinAppealCount();
  void DecreaseSkinAppealCount();

  // Settings
  float SeVolume() const;
  void SetSeVolume(float val);
  float BgmVolume() const;
  void SetBgmVolume(float val);
  bool Sound() const;
  void SwitchEnableSound();
  bool Vibe() const;
  void SetVibe(bool enable);
  void SwitchEnableVibe();
  bool Noti() const;
  void SetNoti(bool enable);

  // Consent
  bool IsAgreeServiceTerms() const;
  void SetAgreeServiceTerms(bool agree);
  bool IsShareMyData() const;
  void SetShareMyData(bool isShare);

  // Boot
  std::string MasterEnv() const;
  // Lets the remote configurations choose the master-data environment, stores it and returns it.
  std::string SetMasterEnv();
  int GameVersion() const;
  void SetGameVersion(int version);
  void SaveGameStartTime();
};

}  // namespace tumble
