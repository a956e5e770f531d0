/*
 * Opens the settings from the gear button and brings the gear back once the last popup of the
 * chain has closed. From the settings the player may go on to the data consent popup, which then
 * takes over the duty of calling Show.
 */
#include "screens/popups/SettingPanel.h"

#include "framework/LQPopupManager.h"
#include "framework/Service.h"
#include "screens/ScreenActions.h"
#include "screens/popups/ConfigPopup.h"
#include "screens/popups/GDPRConfigPopup.h"

namespace tumble {

void SettingPanel::OnFirstFrame() {
  OnTap(*_settingBtn, *this, [this] {
    ShowConfigPopup();
    Hide();
  });
}

void SettingPanel::Show() {
  if (Service::GDPR()->IsGDPRTimeZone()) GetNode().SetActive(true);
}

void SettingPanel::ShowConfigPopup() {
  // The handlers outlive this call, so they share the flag by pointer. It is set before
  // popup->Hide(), because the OnHide handler reads it to leave the gear hidden under the consent
  // popup.
  const auto isDataSetting = std::make_shared<bool>(false);
  const Ref<ConfigPopup> popup = LQPopupManager::I()->Create<ConfigPopup>(Popup::ConfigPopup, false);
  popup->OnClickDataSetting().Subscribe(*this, [this, popup, isDataSetting] {
    *isDataSetting = true;
    ShowGDPRConfigPopup();
    popup->Hide();
  });
  popup->OnHide().Subscribe(*this, [this, isDataSetting] {
    if (!*isDataSetting) Show();
  });
  popup->Show();
}

void SettingPanel::ShowGDPRConfigPopup() {
  Service::Ad()->HideBannerBottom();
  const Ref<GDPRConfigPopup> popup =
      LQPopupManager::I()->Create<GDPRConfigPopup>(Popup::GDPRConfigPopup, false);
  popup->OnHide().Subscribe(*this, [this] {
    Service::Ad()->ShowBannerBottom();
    Show();
  });
  popup->Show();
}

void SettingPanel::Describe(Fields& fields) { fields("setting_btn", _settingBtn); }

}  // namespace tumble
