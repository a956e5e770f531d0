/*
 * Offers the level's coins, once multiplied if the player watches a rewarded ad, and pays them on
 * the way to the next race. Init draws the multiplier and settles the interstitial up front; the
 * taps only act on those results. The sum waits in _reward until Leave adds it to the balance, so
 * the multiplier has to be applied before then.
 */
#include "screens/popups/ClearPopup.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "framework/Globals.h"
#include "framework/Service.h"
#include "screens/ScreenActions.h"

namespace tumble {
namespace {

int DrawMultiplier() {
  constexpr int Percent = 100;
  const float draw = static_cast<float>(Random::Integer(1, Percent)) / Percent;
  // With a rate of 0.25, draws 1 to 25 win the bonus. The smallest draw is 0.01, so a rate of 0
  // never does.
  const bool isBonus = Service::Param()->GetParam("clear_bonus_rate") >= draw;
  return WholeParam(isBonus ? "clear_get_bonus_coin_mult" : "clear_get_normal_coin_mult");
}

// A planned level says whether an interstitial follows it. Past the planned ones, clears are counted.
bool CountTowardInterstitial(const StageOrderDTO& order) {
  StageService& stages = *Service::Stage();
  // This relies on planned levels having ids from 1 up to the number of orders.
  if (order.Id <= std::ssize(stages.StageOrders())) return order.IsShowAds != 0;
  const float interval = Service::Param()->GetParam("show_interval_ads_over_preparation_stage");
  const auto count = static_cast<float>(++stages.OverPreparationCount);
  // With an interval of 3, clears 3, 6 and 9 bring an ad. An interval of 0 brings none, though the
  // clear is still counted.
  return interval != 0 && std::fmod(count, interval) == 0;
}

}  // namespace

void ClearPopup::Init(const StageOrderDTO& order) {
  SetReward(order.Coin);
  const int multiplier = DrawMultiplier();
  _rewardMultText->SetText(fmt::format("×{}", multiplier));
  OnTap(*_rewardBtn, *this, [this, multiplier] {
    if (!_hasLeft) Service::Ad()->ShowRewardVideoAd(Guard([this, multiplier] { Multiply(multiplier); }));
  });
  // The capture is evaluated here, so the clear is counted when the popup is set up and repeated
  // taps do not count again.
  OnTap(*_nextBtn, *this, [this, showsAd = CountTowardInterstitial(order)] { Leave(showsAd); });
}

void ClearPopup::SetReward(int coins) {
  _reward = coins;
  _coinText->SetText(fmt::format("+{}", coins));
}

void ClearPopup::Multiply(int multiplier) {
  SetReward(MultiplyCoins(_reward, multiplier));
  // With the button hidden, the multiplier cannot be asked for a second time on top of the raised
  // sum.
  _rewardBtn->GetNode().SetActive(false);
}

void ClearPopup::Leave(bool showsAd) {
  // A second tap would otherwise pay the coins again and load the scene twice.
  if (std::exchange(_hasLeft, true)) return;
  Service::Player()->AddCoin(_reward);
  if (showsAd) Service::Ad()->ShowFullScreenAd(Action());
  Scenes::Load(GlobalSceneName::InGame);
}

void ClearPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields("next_btn", _nextBtn);
  fields("reward_btn", _rewardBtn);
  fields("coin_text", _coinText);
  fields("reward_mult_text", _rewardMultText);
}

}  // namespace tumble
