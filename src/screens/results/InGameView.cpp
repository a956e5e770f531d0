/*
 * Plays the panels and popups around a race as routines that open a screen and then wait on a
 * DoneFlag. A skin offer first checks that a skin is left and that the progress count is due, then
 * opens its popup and wires the buttons. A reward grants the skin and goes through Celebrate,
 * while closing goes through Decline, and both are handed the flag's setter. A new way out must be
 * given it too, or the routine would wait forever.
 */
#include "screens/results/InGameView.h"

#include "framework/LQPopupManager.h"
#include "framework/Service.h"
#include "screens/ScreenActions.h"
#include "screens/popups/SelectBoxPopup.h"
#include "screens/popups/SkinOfferPopups.h"

namespace tumble {
namespace {

// A flag for a routine to wait on. It is shared with its setter, which may outlive the routine.
class DoneFlag {
 public:
  Action Setter() const {
    return [isDone = _isDone] { *isDone = true; };
  }

  Wait Raised() const {
    return Until([isDone = _isDone] { return *isDone; });
  }

 private:
  // Copies of a DoneFlag share this one bool, which is why lambdas can capture the flag by value.
  std::shared_ptr<bool> _isDone = std::make_shared<bool>(false);
};

// Both parameters are taken by value, because a coroutine keeps such copies in its own frame and
// so does not depend on the caller's variables.
template <class Panel>
Routine ShowUntilLeft(Ref<Panel> panel, StageOrderDTO order) {
  const DoneFlag done;
  // Hooked up before the panel becomes active, so that even the earliest tap raises the flag.
  panel->NextAction += done.Setter();
  panel->Init(order);
  panel->GetNode().SetActive(true);
  co_await done.Raised();
}

bool IsOfferDue(int progress, std::string_view intervalKey) {
  const int interval = WholeParam(intervalKey);
  // An interval below 1 turns the offer off and also keeps the remainder from dividing by zero.
  // With an interval of 5, a progress of 10 is due and 12 is not. A progress of 0 passes for every
  // valid interval, so a caller that wants no offer at 0 has to test for it.
  return interval >= 1 && progress % interval == 0;
}

// Nothing when the popup's template is missing.
template <class T>
T* OpenPopup(Popup kind, const Record<SkinDTO>& skin) {
  T* popup = LQPopupManager::I()->Create<T>(kind, false);
  if (!popup) return nullptr;
  popup->Init(skin);
  popup->Show(nullptr);
  return popup;
}

}  // namespace

Routine InGameView::ShowClearPanel(StageOrderDTO order) { return ShowUntilLeft(_clearPanel, order); }

Routine InGameView::ShowGameOverPanel(StageOrderDTO order) { return ShowUntilLeft(_gameOverPanel, order); }

Routine InGameView::ShowNormalSkinPopup() {
  const Record<SkinDTO> skin = Service::Skin()->GetGachaSkin(SkinType::Normal);
  const int progress = Service::Player()->PlayerNormalSkinParamCount();
  if (!skin || progress == 0 || !IsOfferDue(progress, "show_normal_skin_popup_by_gift_param")) co_return;

  // Spent before the popup opens, so a declined offer does not return until new progress has been
  // gathered.
  Service::Player()->ResetNormalSkinParamCount();
  // Counted as declined until it is taken, so that the next offer is another skin.
  Service::Player()->AddSkinAppealCount();
  auto* popup = OpenPopup<NormalSkinPopup>(Popup::NormalSkinPopup, skin);
  if (!popup) co_return;

  const DoneFlag done;
  // The reward grants and equips the skin, then takes back the appeal counted above, so an
  // accepted offer leaves that count where it was.
  const Action take = Guard([this, popup, skin, done] {
    Service::Skin()->CreatePlayerSkin(skin->Id);
    Service::Player()->SetPlayerSkinId(skin->Id);
    Service::Player()->DecreaseSkinAppealCount();
    Celebrate(*popup, done.Setter());
  });
  OnTap(*popup->GetBtn, *popup, [popup, take] { RequestReward(*popup, RewardType::PopupSkin, take); });
  OnTap(*popup->CloseBtn, *popup, [popup, done] { popup->Decline(done.Setter()); });
  co_await done.Raised();
}

void InGameView::ShowReviewPopup() {
  if (!Service::Review()->ShouldShowReview()) return;
  Service::Review()->SetEnabledReview(false);
  Service::Review()->SetEnabledFirstReview(false);
}

Routine InGameView::ShowItemPopup() {
  const Record<SkinDTO> skin = Service::Skin()->GetGachaSkin(SkinType::Item);
  if (!skin || !IsOfferDue(Service::Player()->PlayerLaserParamCount(), "show_item_popup_by_item_param"))
    co_return;
  auto* popup = OpenPopup<ItemPopup>(Popup::ItemPopup, skin);
  if (!popup) co_return;

  const DoneFlag done;
  const Action take = Guard([this, popup, skin, done] {
    Service::Skin()->CreatePlayerSkin(skin->Id);
    // Equips through the item id, so the player's worn skin id stays as it is.
    Service::Player()->SetPlayerItemId(skin->Id);
    Celebrate(*popup, done.Setter());
  });
  // The button and the timer share this request, so the ad is also asked for when the player does
  // nothing for the set time.
  const Action request = [onReward = popup->Guard(take)] { Service::Ad()->ShowRewardVideoAd(onReward); };
  const Subscription timer = After(Service::Param()->GetParam("interval_auto_skin_reward_time"), request);
  OnTap(*popup->GetBtn, *popup, [timer, request] {
    // Stopped first, or the timer could request a second ad after the tap.
    timer.Dispose();
    request();
  });
  popup->CloseBtn->OnClick().Subscribe(*popup, [timer, popup, done] {
    // Without this the timer could still start an ad for an offer that was turned down.
    timer.Dispose();
    popup->Decline(done.Setter());
  });
  co_await done.Raised();
}

void InGameView::Celebrate(SkinOfferPopup& popup, Action onClosed) {
  // Both buttons go before the animation starts, so the offer can be neither taken again nor
  // declined while it plays. The popup hides when the animation reports its end, and onClosed is
  // passed on to that Hide.
  popup.GetBtn->GetNode().SetActive(false);
  popup.CloseBtn->GetNode().SetActive(false);
  StartRoutine(popup.ShowAnimation(popup.Guard([&popup, onClosed] { popup.Hide(onClosed); })));
}

Routine InGameView::ShowTreasurePopup() {
  if (Service::Player()->Key() < SelectBoxPopup::KeysPerSet) co_return;
  LQPopupManager::I()->HideKey();
  auto* popup = OpenPopup<SelectBoxPopup>(Popup::SelectBoxPopup, Service::Skin()->GetLockSkinGacha());
  if (!popup) co_return;
  // Cleared once the popup is known to exist, so a missing template costs no keys.
  Service::Player()->SetKey(0);

  const DoneFlag done;
  popup->CloseBtn->OnClick().Subscribe(*popup, [popup, done] { popup->Hide(done.Setter()); });
  co_await done.Raised();
}

void InGameView::Describe(Fields& fields) {
  fields("home_panel", _homePanel);
  fields("clear_panel", _clearPanel);
  fields("game_over_panel", _gameOverPanel);
  fields("noti_icon", _notiIcon);
}

}  // namespace tumble
