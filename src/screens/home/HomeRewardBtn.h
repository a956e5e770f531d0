#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tumble {

// The home screen's boost button: a start with extra snow for a rewarded ad. It shows a spinner until an ad
// is first ready.
class HomeRewardBtn : public Component {
 public:
  void Init();
  void CheckReadyReward();

  void Describe(Fields& fields) override;

  Action BoostStartAction;

 private:
  void StepSpinner();

  Ref<Node> _loadingImageTrn;
  Ref<Node> _activeImageTrn;
  Ref<Button> _rewardBtn;
  Ref<Text> _boostText;
  Vec3 _loadingRot{0};
  Subscription _loadingDisposable;
  bool _isReadyReward = false;
};

}  // namespace tumble
