#pragma once

#include "engine/ui/Toggle.h"
#include "screens/popups/BasePopup.h"

namespace tumble {

// The data-sharing consent, with the list of partners. It offers its yes only while sharing is on, and the
// mail that asks for deletion only while it is off.
class GDPRConfigPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;

 private:
  static constexpr float InputInterval = 0.5f;

  void OnCreate() override;

  void Bind();
  void SetPartnerLinkList();
  static void OnClickDeleteAllMyData();
  void OnShareMyDataToggleValueChanged(bool isOn);

  Ref<Button> _deleteAllMyDataBtn;
  Ref<Node> _disableImageObject;
  Ref<Text> _deleteAllMyDataBtnText;
  Ref<Toggle> _shareMyDataToggle;
  Ref<Node> _scrollViewContent;
};

}  // namespace tumble
