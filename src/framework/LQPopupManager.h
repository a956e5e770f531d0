#pragma once

#include <map>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "framework/LQSingletonComponent.h"

namespace tumble {

class Button;
class KeyPanel;
class SettingPanel;
class WalletPanel;

enum class Popup {
  Common,
  NormalSkinPopup,
  SpecialSkinPopup,
  SelectBoxPopup,
  ItemPopup,
  ConfirmationOfTermsPopup,
  ConfigPopup,
  GDPRConfigPopup
};

// Owns the layer above the screens: the popups, the wallet, key and gear overlays, and the countdown before
// an ad. It survives scene loads; what a scene has put up through it ends with that scene.
class LQPopupManager : public LQSingletonComponent<LQPopupManager> {
 public:
  // The new popup's T; nothing when its template is missing or has none. The popup destroys itself when
  // hidden.
  template <class T>
  T* Create(Popup type, bool wallet) {
    const Node* popup = CreateNode(type, wallet);
    return popup ? popup->Get<T>() : nullptr;
  }

  // The popups that have been created and not yet destroyed.
  int PopupCount() const { return _popupCount; }
  void IncreaseCount(Node& popup);
  void DecreaseCount();
  void RemoveAll();

  // Shows the balance of this moment, so call it again after a change.
  void ShowWallet();
  void HideWallet();
  void ShowKey(int keyCount);
  void HideKey();
  void ShowSetting();
  void HideSetting();
  void ShowLoading() { _loading->SetActive(true); }
  void HideLoading() { _loading->SetActive(false); }
  bool IsLoading() const { return _loading->IsActive(); }

  // The five-second countdown. Both do nothing while the A/B flag for it is off.
  void CreateAdTimer();
  void DestroyAdTimer();

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  Node* CreateNode(Popup type, bool wallet);
  void DestroyPopups();
  void EndCountdown();
  void ClearLayer();
  void SetUpShowMaxMenuButton();

  // Below the popup folder.
  static const std::map<Popup, std::string_view> _path;

  Ref<Node> _root;
  Ref<Node> _inputBlockPanel;
  Ref<Node> _loading;
  Ref<WalletPanel> _wallet;
  Ref<KeyPanel> _key;
  Ref<SettingPanel> _setting;
  // Invisible. Many taps on it soon after the start open the ad debugger.
  Ref<Button> _showMaxMenuBtn;
  Asset<Template> _adTimerPrefab;

  Ref<Node> _timerObj;
  Tween _timeGageTween;
  Subscription _timeTextStream;
  int _tapShowMaxMenuCount = 0;
  bool _isValidShowMaxMenu = true;
  int _popupCount = 0;
  std::vector<Ref<Node>> _displayedStack;
};

}  // namespace tumble
