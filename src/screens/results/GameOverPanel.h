#pragma once

#include "data/tables/MasterRecords.h"
#include "engine/core/Action.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tumble {

// The screen after a loss, with three ways out: the level's coins, more coins for a rewarded ad, or the coins
// and the next level for a rewarded ad.
class GameOverPanel : public Component {
 public:
  void Init(const StageOrderDTO& dto);

  void Describe(Fields& fields) override;

  // Runs once, when the panel is left.
  Action NextAction;

 private:
  // Wraps a way out, so that only the first one taken pays and leaves.
  Action Exit(Action pay);
  void SkipLevel() const;

  Ref<Button> _nextBtn;
  Ref<Button> _addCoinBtn;
  Ref<Button> _skipLevelBtn;
  Ref<Text> _multText;
  Ref<Text> _multCoinText;
  int _coinCount = 0;
  bool _hasLeft = false;
};

}  // namespace tumble
