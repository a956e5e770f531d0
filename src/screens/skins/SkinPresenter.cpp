/*
 * Connects the skin scene's buttons to its model, so that a change of skin takes one path. A tap
 * on an owned cell, a purchase and a rewarded ad all end in ChangeSkin, which sets the model's
 * observable. The subscriber made by Bind then records ownership and, for a Normal skin, wears it.
 * OnCreate must build the model before Bind subscribes to it.
 */
#include "screens/skins/SkinPresenter.h"

#include "ads/AutoAdManager.h"
#include "engine/core/GameTime.h"
#include "framework/Globals.h"
#include "framework/LQPopupManager.h"
#include "screens/skins/SkinPrice.h"

namespace tumble {
namespace {

void ReturnFromAdAction() {
  AutoAdManager::I()->ResetReadyTimer();
  GameTime::SetScale(1);
}

}  // namespace

void SkinPresenter::OnCreate() {
  LQPopupManager::I()->HideKey();
  LQPopupManager::I()->ShowWallet();
  _model.emplace(Service::Skin()->GetSkinDTO(Service::Player()->PlayerSkinId()));
  _view->Init(_model->Skin(), Guard([this](Record<SkinDTO> skin) { ChangeSkin(std::move(skin)); }));
  Bind();
  SetEvents();
}

void SkinPresenter::Bind() {
  _model->SkinReactiveProperty().Subscribe(*this, [this](const Record<SkinDTO>& skin) {
    // The default model stands in for an unknown skin, whose stored id is left alone.
    if (!skin) return _model->CreateSkinGameObject();
    Service::Skin()->CreatePlayerSkin(skin->Id);
    if (skin->Is(SkinType::Normal)) Wear(skin);
  });
}

void SkinPresenter::Wear(const Record<SkinDTO>& skin) {
  _model->CreateSkinGameObject();
  // Stored before the view is refreshed, because the cells compare their skin with this id to
  // place the selection mark.
  Service::Player()->SetPlayerSkinId(skin->Id);
  _view->UpdateNormalSkinView(skin);
}

void SkinPresenter::SetEvents() {
  OnTap(*_view->UnlockSkinBtn, *this, [this] { UnlockForAd(); });
  _view->PurchaseSkinBtn->OnClick().Subscribe(*this, [this] { Purchase(); });
  _view->BackBtn->OnClick().Subscribe(*this, [] { Scenes::Load(GlobalSceneName::InGame); });
}

void SkinPresenter::UnlockForAd() {
  // Game time stands still for the ad. Both unlock and resume set it going again; report sends
  // analytics only.
  GameTime::SetScale(0);
  const Action resume = Guard(ReturnFromAdAction);
  const Action unlock = Guard([this] {
    ReturnFromAdAction();
    if (auto offer = Service::Skin()->GetGachaSkin(SkinType::Normal)) ChangeSkin(std::move(offer));
  });
  const Action report = [] { Service::Analytics()->SendRewardType(RewardType::UnlockSkin); };
  Service::Ad()->ShowRewardVideoAd(unlock, resume, report, resume);
}

void SkinPresenter::Purchase() {
  if (!CanAffordSkin()) return;
  VibrateForTap();
  auto offer = Service::Skin()->GetGachaSkin(SkinType::Normal);
  // The offer is checked before PayCoin, so no coins are taken when there is nothing to give.
  // PayCoin tests the balance itself and charges nothing when it returns false.
  if (!offer || !Service::Player()->PayCoin(SkinPrice())) return;
  LQPopupManager::I()->ShowWallet();
  ChangeSkin(std::move(offer));
}

void SkinPresenter::Describe(Fields& fields) { fields("view", _view); }

}  // namespace tumble
