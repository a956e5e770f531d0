#include "screens/ScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/boot/LoadingPresenter.h"
#include "screens/popups/CommonPopup.h"
#include "screens/popups/ConfigPopup.h"
#include "screens/popups/ConfirmationOfTermsPopup.h"
#include "screens/popups/GDPRConfigPopup.h"
#include "screens/popups/KeyCell.h"
#include "screens/popups/KeyPanel.h"
#include "screens/popups/PartnerLinkCell.h"
#include "screens/popups/SettingPanel.h"
#include "screens/popups/WalletPanel.h"

namespace tumble {

void RegisterScreensComponents() {
  ComponentRegistry::Add<LoadingPresenter>("LoadingPresenter");
  ComponentRegistry::Add<CommonPopup>("CommonPopup");
  ComponentRegistry::Add<ConfigPopup>("ConfigPopup");
  ComponentRegistry::Add<ConfirmationOfTermsPopup>("ConfirmationOfTermsPopup");
  ComponentRegistry::Add<GDPRConfigPopup>("GDPRConfigPopup");
  ComponentRegistry::Add<KeyCell>("KeyCell");
  ComponentRegistry::Add<KeyPanel>("KeyPanel");
  ComponentRegistry::Add<PartnerLinkCell>("PartnerLinkCell");
  ComponentRegistry::Add<SettingPanel>("SettingPanel");
  ComponentRegistry::Add<WalletPanel>("WalletPanel");
}

}  // namespace tumble
