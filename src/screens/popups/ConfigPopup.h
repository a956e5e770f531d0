#pragma once

#include "engine/ui/Image.h"
#include "screens/popups/BasePopup.h"

namespace tumble {

// The settings: the sound and vibration switches, which are saved at once, and the links to the policies.
class ConfigPopup : public BasePopup {
 public:
  const Subject<>& OnClickDataSetting() const { return _onClickDataSetting; }
  // Closes at once, without the animation and without the callback.
  void Hide(Action hideCB = {}) override;

  void Describe(Fields& fields) override;

 private:
  static constexpr float InputInterval = 0.5f;
  static constexpr float SwitchInterval = 0.2f;

  void OnCreate() override;
  void OnDestroy() override;

  void Bind();
  void ColorSwitch(Image& icon, bool isOn) const { icon.Tint = isOn ? Colors::Black : _grayColor; }
  static void OnClickTermsofUse();
  static void OnClickPrivacyPolicy();
  static void OnClickContactUs();

  Ref<Button> _soundBtn;
  Ref<Image> _soundBtnImg;
  Ref<Button> _vibeBtn;
  Ref<Image> _vibeBtnImg;
  Ref<Button> _termsOfUseBtn;
  Ref<Button> _privacyPolicyBtn;
  Ref<Button> _contactUsBtn;
  Ref<Button> _dataSettingBtn;
  Subject<> _onClickDataSetting;
  Color _grayColor = Colors::Gray;
};

}  // namespace tumble
