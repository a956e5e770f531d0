#pragma once

#include "debug/Menu.h"

namespace tumble::DebugMenu {

// Crashes the game on purpose.
class Crashlytics : public Menu {
 public:
  void Show() override;

 private:
  void OnCreate() override { Title = "Firebase Crashlytics"; }
  static void SendTestCrash();
};

// Ends the run as won or lost.
class InGame : public Menu {
 public:
  void Show() override;

 private:
  void OnCreate() override { Title = "インゲーム"; }
  static void SetClear();
  static void SetGameOver();
};

// Shows each kind of ad.
class Ad : public Menu {
 public:
  void Show() override;

 private:
  void OnCreate() override { Title = "広告"; }
  // The game has no banner at the top.
  static void ShowHeaderBanner(bool /*isOn*/) {}
  static void ShowFooterBanner(bool isOn);
  static void ShowInterstitialAd();
  static void ShowRewardVideoAd();
  static void SetShowAds(bool isOn);
};

// Changes the level and the coins, past the rules of the game.
class Player : public Menu {
 public:
  void Show() override;

 private:
  void OnCreate() override { Title = "プレイヤー情報"; }
  static void PrevStage();
  static void RetryGame();
  static void NextStage();
  static void AddCoin(int val);
  static void SetCurrentStageNum(int val);
};

// Shows which master data is in use, and boots again.
class MasterData : public Menu {
 public:
  void Show() override;

 private:
  void OnCreate() override { Title = "マスタ"; }
  void SetMasterEnv() const;
  void SetMasterVersion() const;
  static void DownloadMasterData(const std::string& env);

  Ref<DebugItem> _masterEnv;
  Ref<DebugItem> _masterVer;
};

}  // namespace tumble::DebugMenu
