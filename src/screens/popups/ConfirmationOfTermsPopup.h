#pragma once

#include "engine/ui/Toggle.h"
#include "screens/popups/BasePopup.h"

namespace tumble {

// Asks for agreement to the terms. Its yes can be pressed only while the toggle is on; the opener stores the
// answer.
class ConfirmationOfTermsPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

 private:
  static constexpr float InputInterval = 0.5f;

  void OnCreate() override;

  void Bind();
  static void OnClickTermsOfUse();
  static void OnClickPrivacyPolicy();

  Ref<Button> _termsOfUseBtn;
  Ref<Button> _privacyPolicyUseBtn;
  Ref<Toggle> _agreeAllToggle;
};

}  // namespace tumble
