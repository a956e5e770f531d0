/*
 * Enters component types in ComponentRegistry, each under a string equal to its class name. One
 * call does all of it, and the entries do not refer to one another. A new component needs its
 * header included above and a line of its own in the function.
 */
#include "screens/ScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "screens/boot/LoadingPresenter.h"
#include "screens/home/HomePanel.h"
#include "screens/popups/ClearPopup.h"
#include "screens/popups/CommonPopup.h"
#include "screens/popups/ConfigPopup.h"
#include "screens/popups/ConfirmationOfTermsPopup.h"
#include "screens/popups/GDPRConfigPopup.h"
#include "screens/popups/KeyCell.h"
#include "screens/popups/KeyPanel.h"
#include "screens/popups/PartnerLinkCell.h"
#include "screens/popups/SelectBoxPopup.h"
#include "screens/popups/SettingPanel.h"
#include "screens/popups/SkinOfferPopups.h"
#include "screens/popups/SpecialSkinPopup.h"
#include "screens/popups/WalletPanel.h"
#include "screens/results/InGameView.h"
#include "screens/skins/SkinPresenter.h"

namespace tumble {

// The names are plain string literals, so the compiler does not notice when one no longer matches
// its class. After renaming a class, check its string here along with whatever looks the component
// up by that string.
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
  ComponentRegistry::Add<NormalSkinPopup>("NormalSkinPopup");
  ComponentRegistry::Add<SpecialSkinPopup>("SpecialSkinPopup");
  ComponentRegistry::Add<ItemPopup>("ItemPopup");
  ComponentRegistry::Add<SelectBoxPopup>("SelectBoxPopup");
  ComponentRegistry::Add<BoxCell>("BoxCell");
  ComponentRegistry::Add<ClearPopup>("ClearPopup");

  // Some of these types come in through another type's header. HomeRewardBtn, for one, is declared
  // by way of HomePanel.h, so taking that include away breaks both lines.
  ComponentRegistry::Add<InGameView>("InGameView");
  ComponentRegistry::Add<HomePanel>("HomePanel");
  ComponentRegistry::Add<HomeRewardBtn>("HomeRewardBtn");
  ComponentRegistry::Add<ClearPanel>("ClearPanel");
  ComponentRegistry::Add<GameOverPanel>("GameOverPanel");

  ComponentRegistry::Add<SkinPresenter>("SkinPresenter");
  ComponentRegistry::Add<SkinView>("SkinView");
  ComponentRegistry::Add<SkinScrollView>("SkinScrollView");
  ComponentRegistry::Add<SkinList>("SkinList");
  ComponentRegistry::Add<SkinCell>("SkinCell");
  ComponentRegistry::Add<SkinTabButton>("SkinTabButton");
}

}  // namespace tumble
