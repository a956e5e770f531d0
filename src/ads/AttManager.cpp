/*
 * Completes the permission step without asking: a request stores the fixed status and emits it at
 * once, and the popup routine just lets a frame pass.
 */
#include "ads/AttManager.h"

namespace tumble {

Routine AttManager::ShowAttPopup() { co_await NextFrame(); }

void AttManager::OnAttRequest() {
  _attStatus = GetAttStatus();
  _attPopupSubject.Emit(
      {.attStatus = _attStatus, .isAuthorizationTriggered = _attStatus == AttStatus::AUTHORIZED});
}

void AttManager::OnApplicationPause(bool isPaused) {
  if (!isPaused) _isOpenTrackingSettings = false;
}

}  // namespace tumble
