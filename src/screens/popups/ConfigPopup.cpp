/*
 * Paints the sound and vibration icons from the player's saved settings, then turns each click
 * into a flipped switch, an opened page or a signal. The popup keeps no copy of the two settings:
 * a click flips the player's value and reads it back to tint the icon. A click for the data
 * settings is only emitted, so the subscriber decides what opens next.
 */
#include "screens/popups/ConfigPopup.h"

#include "framework/Globals.h"
#include "framework/Service.h"
#include "platform/Platform.h"

namespace tumble {

void ConfigPopup::OnCreate() {
  BasePopup::OnCreate();
  _contactUsBtn->GetNode().SetActive(false);
  _dataSettingBtn->GetNode().SetActive(false);
  ColorSwitch(*_soundBtnImg, Service::Player()->Sound());
  ColorSwitch(*_vibeBtnImg, Service::Player()->Vibe());
  Bind();
}

void ConfigPopup::Bind() {
  // Reading the value back after the flip keeps the icon true to what the player object holds: on
  // gives black, off gives _grayColor.
  const auto switchSound = [this] {
    Service::Player()->SwitchEnableSound();
    ColorSwitch(*_soundBtnImg, Service::Player()->Sound());
  };
  const auto switchVibe = [this] {
    Service::Player()->SwitchEnableVibe();
    ColorSwitch(*_vibeBtnImg, Service::Player()->Vibe());
  };
  // The switches use the shorter interval, 0.2 against 0.5 for the buttons that open something.
  _soundBtn->OnClick().Subscribe(*this, Throttle(SwitchInterval, switchSound));
  _vibeBtn->OnClick().Subscribe(*this, Throttle(SwitchInterval, switchVibe));
  _termsOfUseBtn->OnClick().Subscribe(*this, Throttle(InputInterval, OnClickTermsofUse));
  _privacyPolicyBtn->OnClick().Subscribe(*this, Throttle(InputInterval, OnClickPrivacyPolicy));
  _contactUsBtn->OnClick().Subscribe(*this, Throttle(InputInterval, OnClickContactUs));
  _dataSettingBtn->OnClick().Subscribe(*this,
                                       Throttle(InputInterval, [this] { _onClickDataSetting.Emit(); }));
}

void ConfigPopup::OnClickTermsofUse() { Platform::Current().Urls->Open(GlobalWord::TermsURL()); }
void ConfigPopup::OnClickPrivacyPolicy() { Platform::Current().Urls->Open(GlobalWord::PrivacyPolicyURL()); }
void ConfigPopup::OnClickContactUs() { Service::GDPR()->OpenContactUsMailer(); }

// FinishClosing runs only if BeginClosing agrees. Since hideCB is dropped, SettingPanel listens to
// OnHide instead.
void ConfigPopup::Hide(Action /*hideCB*/) {
  if (BeginClosing()) FinishClosing();
}

void ConfigPopup::OnDestroy() {
  BasePopup::OnDestroy();
  _onClickDataSetting.Dispose();
}

void ConfigPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("sound_btn", _soundBtn);
  fields("sound_btn_img", _soundBtnImg);
  fields("vibe_btn", _vibeBtn);
  fields("vibe_btn_img", _vibeBtnImg);
  fields("terms_of_use_btn", _termsOfUseBtn);
  fields("privacy_policy_btn", _privacyPolicyBtn);
  fields("contact_us_btn", _contactUsBtn);
  fields("data_setting_btn", _dataSettingBtn);
  fields("gray_color", _grayColor);
}

}  // namespace tumble
