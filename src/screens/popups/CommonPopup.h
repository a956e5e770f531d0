#pragma once

#include "screens/popups/BasePopup.h"

namespace tumble {

// A notice or a question in plain text. It presents itself without being asked to Show.
class CommonPopup : public BasePopup {
 public:
  using BasePopup::Init;
  void Init(std::string title, std::string desc);
  void Init(std::string title, std::string desc, std::string yes);
  void Init(std::string title, std::string desc, std::string yes, std::string no);
  void HideCloseBtn() { _closeBtn->GetNode().SetActive(false); }
};

CommonPopup& ShowNotice(std::string title, std::string desc);
// A notice whose button quits the game.
void ShowFatalNotice(std::string title, std::string desc);

}  // namespace tumble
