/*
 * Shows a skin with its price and sells it for coins. Init settles whether the button can be
 * pressed and poses the model; Buy takes the payment, refreshes the wallet, reports the skin and
 * lets it rejoice.
 */
#include "screens/popups/SpecialSkinPopup.h"

#include "engine/motion/Animator.h"
#include "framework/LQPopupManager.h"
#include "framework/Service.h"
#include "race/racers/AnimatorStateName.h"
#include "screens/ScreenActions.h"

namespace tumble {

void SpecialSkinPopup::Init(const Record<SkinDTO>& skin, SkinAction onClick) {
  BeginPreview();
  _coinText->SetText(std::to_string(skin->Coin));
  // A balance equal to the price is enough: at a price of 500, 499 coins disable the button and
  // 500 do not.
  if (Service::Player()->Coin() < skin->Coin) _getCoinBtn->Interactable = false;

  const Ref<BaseAnimator> model = AddModel(skin).Get<BaseAnimator>();
  if (model) {
    model->Animator->ApplyRootMotion = false;
    model->Play(std::string(AnimatorStateName::Idle));
  }
  OnTap(*_getCoinBtn, *this, [this, skin, onClick, model] { Buy(skin, onClick, model); });
}

void SpecialSkinPopup::Buy(const Record<SkinDTO>& skin, const SkinAction& onClick, BaseAnimator* model) {
  // Hidden before the payment, so a second tap can't pay twice.
  _getCoinBtn->GetNode().SetActive(false);
  // The balance may have shrunk since the popup opened.
  if (!Service::Player()->PayCoin(skin->Coin)) return;
  LQPopupManager::I()->ShowWallet();
  if (onClick) onClick(skin);
  // Hiding is left to the callback given to Play, so the popup isn't closed right here.
  if (model) model->Play(JoyStateName, [this] { Hide(nullptr); });
}

void SpecialSkinPopup::Describe(Fields& fields) {
  SkinPreviewPopup::Describe(fields);
  fields("coin_text", _coinText);
  fields("get_coin_btn", _getCoinBtn);
}

}  // namespace tumble
