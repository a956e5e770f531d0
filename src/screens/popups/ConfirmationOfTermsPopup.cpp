/*
 * Links the popup to the two policy pages and ties its yes button to the agreement toggle. The yes
 * button itself comes from the base class, and nothing here saves the answer.
 */
#include "screens/popups/ConfirmationOfTermsPopup.h"

#include "framework/Globals.h"
#include "platform/Platform.h"

namespace tumble {

void ConfirmationOfTermsPopup::OnCreate() {
  BasePopup::OnCreate();
  Bind();
  _description->SetText(GlobalWord::ConfirmationOfTermsPopupDescription);
}

void ConfirmationOfTermsPopup::Bind() {
  _termsOfUseBtn->OnClick().Subscribe(*this, Throttle(InputInterval, OnClickTermsOfUse));
  _privacyPolicyUseBtn->OnClick().Subscribe(*this, Throttle(InputInterval, OnClickPrivacyPolicy));
  // The button follows the toggle both ways, so switching it off again takes the yes away.
  _agreeAllToggle->Subscribe(*this, [this](bool isOn) { _yesBtn->Interactable = isOn; });
}

void ConfirmationOfTermsPopup::OnClickTermsOfUse() { Platform::Current().Urls->Open(GlobalWord::TermsURL()); }

void ConfirmationOfTermsPopup::OnClickPrivacyPolicy() {
  Platform::Current().Urls->Open(GlobalWord::PrivacyPolicyURL());
}

void ConfirmationOfTermsPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("terms_of_use_btn", _termsOfUseBtn);
  fields("privacy_policy_use_btn", _privacyPolicyUseBtn);
  fields("agree_all_toggle", _agreeAllToggle);
}

}  // namespace tumble
