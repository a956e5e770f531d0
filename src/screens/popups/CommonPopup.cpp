/*
 * Fills a general popup with text through overloads that build on one another, each adding a
 * button to the one before. Two free functions create such a popup for plain and fatal notices.
 */
#include "screens/popups/CommonPopup.h"

#include "framework/LQPopupManager.h"
#include "platform/Platform.h"

namespace tumble {

void CommonPopup::Init(std::string title, std::string desc) {
  Init();
  _title->SetText(std::move(title));
  _description->SetText(std::move(desc));
}

void CommonPopup::Init(std::string title, std::string desc, std::string yes) {
  Init(std::move(title), std::move(desc));
  _yesTxt->SetText(std::move(yes));
  _yesBtn->GetNode().SetActive(true);
}

void CommonPopup::Init(std::string title, std::string desc, std::string yes, std::string no) {
  Init(std::move(title), std::move(desc), std::move(yes));
  _noTxt->SetText(std::move(no));
  _noBtn->GetNode().SetActive(true);
  // With both answers on offer, the close button goes, leaving the player to pick one of them.
  HideCloseBtn();
}

// The caller may still set actions on the returned popup, since the buttons look them up only when
// clicked.
CommonPopup& ShowNotice(std::string title, std::string desc) {
  const Ref<CommonPopup> popup = LQPopupManager::I()->Create<CommonPopup>(Popup::Common, false);
  popup->Init(std::move(title), std::move(desc));
  return *popup;
}

void ShowFatalNotice(std::string title, std::string desc) {
  // Added to the default hide and not put in its place, so yes starts the closing and then quits
  // the app.
  ShowNotice(std::move(title), std::move(desc)).YesEvent += [] { Platform::Current().Process->Quit(); };
}

}  // namespace tumble
