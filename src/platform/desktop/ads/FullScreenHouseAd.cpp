/*
 * Counts real seconds up to a wait, switches between two sets of nodes when it is over, and passes
 * a press on a close button on with whether the wait was done. The ad does not take itself down:
 * whoever subscribes to OnClose does that.
 */
#include "platform/desktop/ads/FullScreenHouseAd.h"

#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/core/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tumble {

void FullScreenHouseAd::Describe(Fields& fields) {
  fields("wait_seconds", _waitSeconds);
  fields("close_buttons", _closeButtons);
  fields("shown_while_waiting", _shownWhileWaiting);
  fields("shown_afterwards", _shownAfterwards);
  fields("gauge", _gauge);
  fields("seconds_text", _secondsText);
}

void FullScreenHouseAd::OnCreate() {
  for (Button* button : _closeButtons)
    button->OnClick().Subscribe(*this, [this] { _closed.Emit(HasWaited()); });
  ShowProgress();
}

void FullScreenHouseAd::OnEnable() { Input::SetKeyboardBlocked(true); }

void FullScreenHouseAd::OnFrame() {
  if (HasWaited()) return;
  _elapsed += GameTime::UnscaledDelta();
  ShowProgress();
}

void FullScreenHouseAd::OnDisable() { Input::SetKeyboardBlocked(false); }

bool FullScreenHouseAd::HasWaited() const { return _elapsed >= _waitSeconds; }

void FullScreenHouseAd::ShowProgress() {
  for (Node* node : _shownWhileWaiting) node->SetActive(!HasWaited());
  for (Node* node : _shownAfterwards) node->SetActive(HasWaited());
  if (_gauge) _gauge->SetFill(_elapsed / _waitSeconds);
  // Rounded up, so that with a wait of 5 and 3.2 seconds gone it reads 2, and 0 only once the wait
  // is over.
  if (_secondsText) _secondsText->SetText(std::to_string(Truncate(std::ceil(_waitSeconds - _elapsed))));
}

}  // namespace tumble
