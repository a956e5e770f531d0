/*
 * Fills in the home screen once through Init and turns its buttons into one of three exits: a
 * plain start, a boosted start or the skins. A plain start may pass through an interstitial first,
 * while a boosted one arrives from the reward button after its ad. Both meet in BeginRace, which
 * hides the panel and moves the game to Playing. What a start leaves for the race is held in flags
 * on the stage service, set before that state change.
 */
#include "screens/home/HomePanel.h"

#include <fmt/core.h>

#include "framework/Globals.h"
#include "framework/LQPopupManager.h"
#include "framework/Service.h"
#include "race/flow/InGameManager.h"
#include "screens/ScreenActions.h"
#include "screens/popups/ConfigPopup.h"
#include "screens/skins/SkinPrice.h"

namespace tumble {

void HomePanel::Init(const StageOrderDTO& order) {
  _stageLevelText->SetText(fmt::format("Level {}", Service::Player()->CurrentStageNum()));
  _inputFieldNameText->SetText(Service::Player()->PlayerName());
  // The icon needs both an affordable skin and a Normal one that the gacha can still return; coins
  // alone do not light it.
  _notiIcon->SetActive(CanAffordSkin() && Service::Skin()->GetGachaSkin(SkinType::Normal));
  Bind();
  SetEvents();
  _isShowStartAds = order.IsShowStartAds == 1;
  _rewardBtn->BoostStartAction += [this] { StartBoosted(); };
  _rewardBtn->Init();
}

void HomePanel::Bind() {
  _nameInputField->OnEndEdit().Subscribe(
      *this, [](std::string name) { Service::Player()->SetPlayerName(std::move(name)); });
}

void HomePanel::SetEvents() {
  OnTap(*_startBtn, *this, [this] { RequestStart(); });
  OnTap(*_settingBtn, *this, [] { LQPopupManager::I()->Create<ConfigPopup>(Popup::ConfigPopup, false); });
  OnTap(*_skinBtn, *this, [this] { OpenSkins(); });
}

void HomePanel::RequestStart() {
  // The first stage after launch goes ahead without an ad, even when the stage order asks for one.
  if (!_isShowStartAds || Service::Stage()->IsFirstStageAfterLaunch) return StartAction();

  // The race starts whatever becomes of the ad.
  const Action start = Guard([this] { StartAction(); });
  Service::Ad()->ShowFullScreenAd(start, start, [] {
    Service::Analytics()->SendInGameInter(Service::Player()->CurrentStageNum());
    Service::Analytics()->SendInterType(InterType::StartGame);
  });
}

void HomePanel::StartAction() {
  Service::Stage()->IsFirstStageAfterLaunch = false;
  BeginRace();
}

void HomePanel::StartBoosted() {
  // Set before the state changes, so that whatever reacts to Playing already sees the boost.
  Service::Stage()->IsBoostStart = true;
  // The reward button passes no report of its own with its ad, so the reward is counted here.
  Service::Analytics()->SendRewardType(RewardType::BoostStart);
  BeginRace();
}

void HomePanel::BeginRace() {
  GetNode().SetActive(false);
  InGameManager::I()->SetInGameState(InGameState::Playing);
}

void HomePanel::OpenSkins() {
  // The skin scene loads on top and this one stays loaded beneath it, so the particles have to be
  // switched off as well as the panel.
  _snowParticles->SetActive(false);
  GetNode().SetActive(false);
  Scenes::LoadOnTop(GlobalSceneName::Skin);
}

void HomePanel::Describe(Fields& fields) {
  fields("start_btn", _startBtn);
  fields("setting_btn", _settingBtn);
  fields("skin_btn", _skinBtn);
  fields("reward_btn", _rewardBtn);
  fields("stage_level_text", _stageLevelText);
  fields("input_field_name_text", _inputFieldNameText);
  fields("name_input_field", _nameInputField);
  fields("snow_particles", _snowParticles);
  fields("noti_icon", _notiIcon);
}

}  // namespace tumble
