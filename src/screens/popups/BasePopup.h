#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseAnimator.h"

namespace tumble {

// The base of every popup. LQPopupManager::Create makes one; its opener then fills it in, replaces or extends
// its actions and shows it. Once hidden it destroys itself.
//
// A template builds on "Ui/Popup" or "Ui/Dialog", and may leave out any of the labels and buttons.
class BasePopup : public BaseAnimator {
 public:
  virtual void Init() {}
  virtual void Show(Action showCB = {});
  // Does nothing to a popup that is closing already.
  virtual void Hide(Action hideCB = {});
  // Sent once, after the callback of Hide and just before the popup is destroyed.
  const Subject<>& OnHide() const { return _onHide; }

  void Describe(Fields& fields) override;

  // Each hides the popup until it is replaced. A button runs its action at most once.
  Action YesEvent;
  Action NoEvent;
  Action CloseEvent;
  Action BgPanelEvent;

 protected:
  static constexpr const char* ShowStateName = "Show";
  static constexpr const char* HideStateName = "Hide";

  // An override of one of these three calls it first.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  virtual Routine HideCoroutine(Action hideCB);
  // True the first time only.
  bool BeginClosing() { return !std::exchange(_isClosing, true); }
  void FinishClosing();

  Ref<Text> _title;
  Ref<Text> _description;
  Ref<Button> _yesBtn;
  Ref<Button> _noBtn;
  Ref<Button> _closeBtn;
  Ref<Text> _yesTxt;
  Ref<Text> _noTxt;

 private:
  void WireOnce(const Button* button, bool& hasFired, const Action& action);

  bool _isOk = false;
  bool _isNo = false;
  bool _isClose = false;
  bool _isClosing = false;
  Subject<> _onHide;
};

}  // namespace tumble
