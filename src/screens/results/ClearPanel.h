#pragma once

#include <vector>

#include "data/tables/MasterRecords.h"
#include "engine/core/Action.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace tumble {

// One row of the bonus roulette.
struct ArrowRateValue {
  void Describe(Fields& fields);

  // The width of its segment, in percent of the half circle.
  float Rate = 0;
  int MagnifyRate = 1;
  Ref<Node> Cell;
  Ref<Image> CellOn;
};

// The screen after a win. It pays the level's coins or, for a rewarded ad, those coins times the multiplier
// on which the player stopped the roulette's arrow.
class ClearPanel : public Component {
 public:
  void Init(const StageOrderDTO& order);

  void SetUpRoulette();
  void UpdateBonusRate();
  void UpdateArrowIcon();
  // Stops the arrow and gives the multiplier under it.
  int DetermineBonusRate();
  void DisableRewardBtn();

  void Describe(Fields& fields) override;

  // Runs once, when the panel is left.
  Action NextAction;

 protected:
  void OnCreate() override;

 private:
  void AddSegment(ArrowRateValue& row, Color color, float endRate);
  void AddLabel(const ArrowRateValue& row, float endRate);
  void SwingArrow();
  size_t RowUnderArrow() const;
  int MultipliedCoins() const;

  void RequestMultiplier();
  void PayMultiplied(int multiplier);
  void LeaveByItself();
  void LeaveByNext(bool showsAd);

  Ref<Button> _rewardBtn;
  Ref<Button> _nextBtn;
  Ref<Text> _coinText;
  Ref<Text> _getCoinText;
  int _coinCount = 0;
  bool _isRewarded = false;
  bool _hasLeft = false;
  Subscription _autoNextStream;
  // Falls between the world and the panel.
  Asset<Template> _confetti;

  Ref<Rect> _rateCellObj;
  Ref<Node> _textMagnificationObj;
  Ref<Node> _rouletteObj;
  Ref<Node> _cellParentTrn;
  Ref<Rect> _bonusRouletteParentTrn;
  Ref<Node> _arrowTrn;
  // From the left end of the half circle to the right.
  std::vector<ArrowRateValue> _magnifyRateList;
  std::vector<Color> _colorList{Color::FromBytes(158, 85, 233), Color::FromBytes(0, 193, 234),
                                Color::FromBytes(215, 33, 33), Color::FromBytes(166, 234, 0),
                                Color::FromBytes(158, 85, 233)};
  int _bonusRatePrevIndex = -1;
  int _bonusRateIndex = 0;
  bool _activeArrowMove = true;
  // Degrees swung so far, counted from the right end.
  float _arrowRate = 90;
};

}  // namespace tumble
