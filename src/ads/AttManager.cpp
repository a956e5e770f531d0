#include "ads/AttManager.h"

namespace tumble {

Routine AttManager::ShowAttPopup() { co_await NextFrame(); }

void AttManager::OnAttRequest() {
  const AttStatus status = GetAttStatus();
  _attPopupSubject.Emit({.attStatus = status, .isAuthorizationTriggered = status == AttStatus::AUTHORIZED});
}

}  // namespace tumble
