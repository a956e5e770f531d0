/*
 * Fills the submenus' lists and carries out their rows' actions. Each Show makes a new list and
 * adds rows bound mostly to static methods, which act through the message broker, the services,
 * the stored debug settings or the platform. Actions that change the level write the new number
 * first, then reset the stage, then load a scene.
 */
#include "debug/Submenus.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/master/GlobalMasterEnv.h"
#include "debug/DebugService.h"
#include "debug/SceneJump.h"
#include "engine/core/MessageBroker.h"
#include "framework/Globals.h"
#include "framework/LQGameManager.h"
#include "framework/Service.h"
#include "platform/Platform.h"
#include "services/PlayerRecord.h"

namespace tumble::DebugMenu {
namespace {

// The test environments come between development and release.
std::vector<std::string> EnvironmentsInOrder() {
  std::vector<std::string> all(GlobalMasterEnv::All.begin(), GlobalMasterEnv::All.end());
  // Moves Stg and Prd to the end and keeps the order within both groups: Dev, Stg, Prd, X would
  // become Dev, X, Stg, Prd.
  std::ranges::stable_partition(
      all, [](const std::string& env) { return env != GlobalMasterEnv::Stg && env != GlobalMasterEnv::Prd; });
  return all;
}

}  // namespace

void Crashlytics::Show() { CreateList().AddItem("テストクラッシュを送信する", SendTestCrash); }

void Crashlytics::SendTestCrash() { Platform::Current().Process->Crash(); }

void InGame::Show() {
  DebugListView& list = CreateList();
  list.AddItem("クリア", SetClear);
  list.AddItem("ゲームオーバー", SetGameOver);
}

void InGame::SetClear() { MessageBroker::Publish(GlobalEventName::Clear); }
void InGame::SetGameOver() { MessageBroker::Publish(GlobalEventName::GameOver); }

void Ad::Show() {
  DebugListView& list = CreateList();
  list.AddItem("ヘッダーバナーの表示・非表示", ShowHeaderBanner, true);
  list.AddItem("フッターバナーを表示・非表示", ShowFooterBanner, true);
  list.AddItem("インステ広告を表示する", ShowInterstitialAd);
  list.AddItem("動画リワード広告を表示する", ShowRewardVideoAd);
  // Starts from the stored setting, so a press stores its opposite.
  list.AddItem("広告のデバックモード(表示しない)", SetShowAds, DebugService::IsDebugRemoveAdMode());
}

void Ad::ShowFooterBanner(bool isOn) {
  if (isOn) {
    Service::Ad()->MAXRectangleBannerAdInstance.Show();
  } else {
    Service::Ad()->MAXBannerAdInstance.Hide();
  }
}

void Ad::ShowInterstitialAd() { Service::Ad()->ShowFullScreenAd(Action(), Action()); }
void Ad::ShowRewardVideoAd() { Service::Ad()->ShowRewardVideoAd(Action(), Action()); }
void Ad::SetShowAds(bool isOn) { DebugService::SetIsDebugRemoveAdMode(isOn); }

void Player::Show() {
  DebugListView& list = CreateList();
  list.AddItem("前のステージに移動", PrevStage);
  list.AddItem("リトライ", RetryGame);
  list.AddItem("次のステージに移動", NextStage);
  // A function that takes an int also fits BoolAction, because a bool converts to int. Naming
  // IntAction settles the choice and gives the row with a number to type.
  list.AddItem("所持コイン数の変更", IntAction(AddCoin));
  list.AddItem("現在のステージの変更", IntAction(SetCurrentStageNum));
}

void Player::PrevStage() {
  AddToPlayerField(&PlayerInfoDTO::CurrentStageNum, -1);
  // Comes after the new number is written and before the scene loads again.
  Service::Stage()->ResetNowStage();
  RetryGame();
}

void Player::RetryGame() { ReloadScene(); }

void Player::NextStage() {
  Service::Player()->InCreaseCurrentStageNum();
  Service::Stage()->ResetNowStage();
  RetryGame();
}

// The typed number is added to the coins, whereas SetCurrentStageNum replaces the old value with
// it.
void Player::AddCoin(int val) { AddToPlayerField(&PlayerInfoDTO::Coin, val); }

void Player::SetCurrentStageNum(int val) {
  SavePlayerField(&PlayerInfoDTO::CurrentStageNum, val);
  Service::Stage()->ResetNowStage();
  // Names the scene instead of reloading the active one, so it leads into the game from any scene.
  JumpToScene(GlobalSceneName::InGame);
}

void MasterData::Show() {
  DebugListView& list = CreateList();
  _masterEnv = list.AddItem("マスタ環境:", [this] { SetMasterEnv(); });
  _masterVer = list.AddItem("マスタバージョン:", [this] { SetMasterVersion(); });
  for (const std::string& env : EnvironmentsInOrder()) {
    // The copy of env is needed, since the vector being looped over is gone by the time a row is
    // pressed.
    list.AddItem(env + "マスタを読み込む", [env] { DownloadMasterData(env); });
  }
  // Both rows must exist by now, as these calls write through the references kept above and
  // complete the bare titles.
  SetMasterEnv();
  SetMasterVersion();
}

void MasterData::SetMasterEnv() const {
  _masterEnv->SetTitle("マスタ環境: " + Service::Player()->MasterEnv(), ColorEnum::White);
}

void MasterData::SetMasterVersion() const {
  _masterVer->SetTitle(fmt::format("マスタバージョン: {0}", Service::Player()->GameVersion()),
                       ColorEnum::White);
}

void MasterData::DownloadMasterData(const std::string& env) {
  // Nothing is fetched here: the choice and the flag are stored before the reboot and the jump to
  // the loading scene.
  DebugService::SetMasterEnv(env);
  DebugService::SetIsForceUpdateMaster(true);
  LM::I()->Reboot();
  JumpToScene(GlobalSceneName::Loading);
}

}  // namespace tumble::DebugMenu
