#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tumble {

// Runs the boot under the loading screen, from opening the save to loading the game scene. A failure ends it
// in a notice; there is no retry.
class LoadingPresenter : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  Routine LoadingAppAsync();
  Routine ProgressBarCoroutine();
  Routine ShowConfirmationOfTermsPopup();
  Routine ShowForceUpdateAppPopup();
  Routine ShowOfflinePopup();
  Routine ShowGDPRConfigPopup();
  // The failure action that ends the boot in that notice.
  Action EndIn(Routine (LoadingPresenter::*notice)());
  Routine ShowUnreadableSavePopup();

  static void RunPerBootWork();
  static void SetTenjin();

  Tween _progressTween;
  Ref<Image> _progress;
  Ref<Text> _loadingText;
};

}  // namespace tumble
