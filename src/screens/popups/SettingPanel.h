#pragma once

#include "engine/ui/Button.h"

namespace tumble {

// The gear that lies over the screens in the region of the consent law. It steps aside while the popups that
// it opens are up.
class SettingPanel : public Component {
 public:
  // Changes nothing outside that region.
  void Show();
  void Hide() { GetNode().SetActive(false); }
  void ShowConfigPopup();
  void ShowGDPRConfigPopup();

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  Ref<Button> _settingBtn;
};

}  // namespace tumble
