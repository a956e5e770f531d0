#pragma once

#include "data/tables/MasterRecords.h"
#include "screens/popups/BasePopup.h"

namespace tumble {

// A compact alternative to the clear screen: the level's coins, a drawn multiplier for a rewarded ad, and the
// way to the next race. No flow opens it, and it has no popup kind.
class ClearPopup : public BasePopup {
 public:
  void Init(const StageOrderDTO& order);

  void Describe(Fields& fields) override;

 private:
  void SetReward(int coins);
  void Multiply(int multiplier);
  void Leave(bool showsAd);

  Ref<Button> _nextBtn;
  Ref<Button> _rewardBtn;
  Ref<Text> _coinText;
  Ref<Text> _rewardMultText;
  int _reward = 0;
  bool _hasLeft = false;
};

}  // namespace tumble
