#pragma once

#include <string>

#include "ads/AttSingletonComponent.h"

namespace tumble {

enum class AttStatus { AUTHORIZED, DENIED, OTHER };

struct AttStatusDto {
  AttStatus attStatus = AttStatus::AUTHORIZED;
  bool isAuthorizationTriggered = false;
};

// The boot's tracking-permission step. The systems that the game runs on have no such permission, so it asks
// nothing and reports tracking as authorised.
class AttManager : public AttSingletonComponent<AttManager> {
 public:
  static constexpr std::string_view TemplatePath = "Prefabs/AttManager";

  Routine ShowAttPopup();
  const Subject<AttStatusDto>& AttPopupAsObservable() const { return _attPopupSubject; }
  void OnAttRequest();

  AttStatus GetAttStatus() const { return AttStatus::AUTHORIZED; }
  std::string GetIdfa() const { return {}; }
  void OpenTrackingSettings() {}
  float GetIosVersion() const { return 0; }

 protected:
  void OnApplicationPause(bool isPaused) override;

 private:
  AttStatus _attStatus = AttStatus::AUTHORIZED;
  // Set while the player is away in the device's tracking settings, where this platform never sends them.
  bool _isOpenTrackingSettings = false;
  Subject<AttStatusDto> _attPopupSubject;
};

}  // namespace tumble
