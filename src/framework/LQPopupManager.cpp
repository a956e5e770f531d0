/*
 * Builds popups from templates under one root node and tracks them by a count and a list,
 * alongside the input block, the overlays and the ad countdown. Create relies on CreateNode, which
 * blocks input and raises the count; DecreaseCount lowers it and lifts the block. The unloading of
 * a scene leads to ClearLayer, which takes down popups, countdown and wallet.
 */
#include "framework/LQPopupManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "ads/AdTimer.h"
#include "engine/ui/Button.h"
#include "framework/LQResource.h"
#include "framework/Service.h"
#include "platform/Platform.h"
#include "screens/popups/KeyPanel.h"
#include "screens/popups/SettingPanel.h"
#include "screens/popups/WalletPanel.h"

namespace tumble {

namespace {

constexpr int CountdownSeconds = 5;
constexpr int DebuggerTapCount = 30;
constexpr float DebuggerWindowSeconds = 30;

// Holds for 0 to 9 seconds only, as the leading zero is fixed: 5 gives "0:05".
std::string CountdownText(int seconds) { return fmt::format("0:0{}", seconds); }

}  // namespace

const std::map<Popup, std::string_view> LQPopupManager::_path = {
    {Popup::Common, "CmnPopup"},
    {Popup::NormalSkinPopup, "NormalSkinPopup"},
    {Popup::SpecialSkinPopup, "SpecialSkinPopup"},
    {Popup::SelectBoxPopup, "SelectBoxPopup"},
    {Popup::ItemPopup, "ItemPopup"},
    {Popup::ConfirmationOfTermsPopup, "GDPR/ConfirmationOfTermsPopup"},
    {Popup::ConfigPopup, "GDPR/ConfigPopup"},
    {Popup::GDPRConfigPopup, "GDPR/GDPRConfigPopup"}};

void LQPopupManager::OnFirstFrame() {
  HideLoading();
  SetUpShowMaxMenuButton();
  Scenes::Unloaded().Subscribe(*this, [this] { ClearLayer(); });
}

Node* LQPopupManager::CreateNode(Popup type, bool wallet) {
  // `at` throws for a type without an entry, so a new Popup value needs a row in _path.
  const auto prefab = LQResource::LoadPrefab(JoinPath(ResourcesData::PopupPath, _path.at(type)),
                                             LQResource::LoadType::BuildIn);
  // Leaving here, before anything has changed, keeps a missing template from blocking input or
  // raising the count.
  if (!prefab) return nullptr;
  _inputBlockPanel->SetActive(true);
  if (wallet) _wallet->Show();
  Node& popup = prefab->Instantiate(_root);
  IncreaseCount(popup);
  return &popup;
}

void LQPopupManager::IncreaseCount(Node& popup) {
  ++_popupCount;
  _displayedStack.emplace_back(popup);
}

void LQPopupManager::DecreaseCount() {
  // RemoveAll sets the count to 0, so a decrease that arrives after it must stop there and not
  // reach -1.
  _popupCount = std::max(_popupCount - 1, 0);
  // A popup that is still open blocks with its own dim.
  _inputBlockPanel->SetActive(false);
  Resources::UnloadUnused();
}

void LQPopupManager::RemoveAll() {
  _popupCount = 0;
  DestroyPopups();
  _inputBlockPanel->SetActive(false);
  Resources::UnloadUnused();
}

void LQPopupManager::DestroyPopups() {
  // The member is emptied before the first Destroy, so the loop works on a list that nothing else
  // can alter. DecreaseCount leaves entries in place, hence the check for references that have
  // become empty.
  for (Node* popup : std::exchange(_displayedStack, {})) {
    if (popup) popup->Destroy();
  }
}

void LQPopupManager::ClearLayer() {
  DestroyPopups();
  EndCountdown();
  HideWallet();
}

void LQPopupManager::ShowWallet() {
  if (!Service::Player()) return;
  _wallet->Init(Service::Player()->Coin());
  _wallet->Show();
}

void LQPopupManager::ShowKey(int keyCount) {
  if (!Service::Player()) return;
  _key->Init(keyCount);
  _key->Show();
}

void LQPopupManager::HideWallet() { _wallet->Hide(); }
void LQPopupManager::HideKey() { _key->Hide(); }
void LQPopupManager::ShowSetting() { _setting->Show(); }
void LQPopupManager::HideSetting() { _setting->Hide(); }

void LQPopupManager::CreateAdTimer() {
  if (!Service::ABTest()->IsShowAdTimer()) return;
  // A countdown still running must go first: _timerObj is about to be overwritten, and the old
  // timer could no longer be reached through it.
  EndCountdown();
  _timerObj = _adTimerPrefab->Instantiate(_root);
  const Ref<AdTimer> timer = _timerObj->Get<AdTimer>();
  timer->Init();

  // Gauge and text use the same constant, and linear easing keeps the gauge in step with the
  // seconds.
  _timeGageTween = Tween::Fill(*timer->_gageImg, 1, CountdownSeconds).SetEase(Ease::Linear);
  timer->_timerText->SetText(CountdownText(CountdownSeconds));
  // The lambda carries its own `seconds` from tick to tick. The first tick shows 0:04, the fifth
  // 0:00, and later ones change nothing until the stream is disposed.
  _timeTextStream = Every(1, [timer, seconds = CountdownSeconds]() mutable {
    if (seconds > 0) timer->_timerText->SetText(CountdownText(--seconds));
  });
}

void LQPopupManager::DestroyAdTimer() {
  if (Service::ABTest()->IsShowAdTimer()) EndCountdown();
}

// Also called when no countdown was ever made, as at a scene's unloading, so _timerObj may be
// empty.
void LQPopupManager::EndCountdown() {
  _timeGageTween.Kill();
  _timeTextStream.Dispose();
  if (_timerObj) _timerObj->Destroy();
}

void LQPopupManager::SetUpShowMaxMenuButton() {
  _showMaxMenuBtn->OnClick().Subscribe(*this, [this] {
    // Taps 1 to 29 only count. The 30th opens the debugger, as does each further one while the
    // window lasts.
    if (++_tapShowMaxMenuCount < DebuggerTapCount || !_isValidShowMaxMenu) return;
    Platform::Current().Ads->ShowDebugger();
    // A boot that could not read the save has made no services.
    if (Service::Analytics()) Service::Analytics()->SendShowMaxDebugMenuEvent();
  });
  // The window runs from the first frame, not from the first tap.
  After(DebuggerWindowSeconds, [this] {
    _isValidShowMaxMenu = false;
    _showMaxMenuBtn->GetNode().SetActive(false);
  });
}

void LQPopupManager::Describe(Fields& fields) {
  LQSingletonComponent::Describe(fields);
  fields("root", _root);
  fields("input_block_panel", _inputBlockPanel);
  fields("loading", _loading);
  fields("wallet", _wallet);
  fields("key", _key);
  fields("setting", _setting);
  fields("show_max_menu_btn", _showMaxMenuBtn);
  fields("ad_timer_prefab", _adTimerPrefab);
}

}  // namespace tumble
