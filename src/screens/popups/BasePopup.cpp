/*
 * Carries a popup from creation to destruction: default actions, button wiring, show and hide
 * animations, and the final signal. Buttons and direct calls to Hide share one closing flag, so
 * the hide sequence starts once.
 */
#include "screens/popups/BasePopup.h"

#include "framework/LQPopupManager.h"

namespace tumble {

void BasePopup::OnCreate() {
  BaseAnimator::OnCreate();
  // The lambda calls the virtual Hide, so a derived popup's own way of closing is used here too.
  YesEvent = NoEvent = CloseEvent = BgPanelEvent = [this] { Hide(); };
}

void BasePopup::OnFirstFrame() {
  WireOnce(_yesBtn, _isOk, YesEvent);
  WireOnce(_noBtn, _isNo, NoEvent);
  WireOnce(_closeBtn, _isClose, CloseEvent);
}

// The action is held by reference and read at the click, so an opener may still replace it after
// wiring. Both references must be to members of this popup, which live as long as the
// subscription.
void BasePopup::WireOnce(const Button* button, bool& hasFired, const Action& action) {
  if (!button) return;
  button->OnClick().Subscribe(*this, [&hasFired, &action] {
    if (!std::exchange(hasFired, true)) action();
  });
}

void BasePopup::Show(Action showCB) { Play(ShowStateName, std::move(showCB)); }

void BasePopup::Hide(Action hideCB) {
  // When the popup is closing already, the callback passed in is dropped without being run.
  if (BeginClosing()) StartRoutine(HideCoroutine(std::move(hideCB)));
}

Routine BasePopup::HideCoroutine(Action hideCB) {
  co_await PlayCoroutine(HideStateName, hideCB);
  FinishClosing();
}

void BasePopup::FinishClosing() {
  _onHide.Emit();
  GetNode().Destroy();
}

void BasePopup::OnDestroy() {
  // Counted down here and not in Hide, so that a popup destroyed without being hidden is counted
  // too. The manager itself may be gone by then.
  if (LQPopupManager* manager = LQPopupManager::I()) manager->DecreaseCount();
  _onHide.Dispose();
}

void BasePopup::Describe(Fields& fields) {
  fields("title", _title);
  fields("description", _description);
  fields("yes_btn", _yesBtn);
  fields("no_btn", _noBtn);
  fields("close_btn", _closeBtn);
  fields("yes_txt", _yesTxt);
  fields("no_txt", _noTxt);
}

}  // namespace tumble
