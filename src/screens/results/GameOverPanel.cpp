/*
 * Fills the loss screen with the stage's coins and wires its three buttons, each to a payout
 * wrapped by Exit. The next button runs its wrapper directly, while the two ad buttons hand theirs
 * to RequestReward as the action to run for the reward. The wrappers share _hasLeft, so the first
 * to run disables the ad buttons, pays and calls NextAction, and the others then do nothing.
 */
#include "screens/results/GameOverPanel.h"

#include <fmt/core.h>

#include "framework/LQPopupManager.h"
#include "framework/Service.h"
#include "screens/ScreenActions.h"

namespace tumble {

void GameOverPanel::Init(const StageOrderDTO& dto) {
  const bool showsAdAfter = WholeParam("show_after_lose_ad") == 1;
  if (WholeParam("show_before_lose_ad") == 1) RequestInterstitial(InterType::Lose);
  LQPopupManager::I()->ShowWallet();

  const int multiplier = WholeParam("gameover_get_normal_coin_mult");
  _coinCount = dto.Coin;
  const int multipliedCoins = MultiplyCoins(_coinCount, multiplier);
  _multText->SetText(fmt::format("= x{}", multiplier));
  _multCoinText->SetText(std::to_string(multipliedCoins));

  const Action next = Exit([this, showsAdAfter] {
    if (showsAdAfter) RequestInterstitial(InterType::Lose);
    Service::Player()->AddCoin(_coinCount);
  });
  // This amount replaces the plain coins rather than adding to them, since just one exit ever
  // pays.
  const Action addCoins = Exit([multipliedCoins] { Service::Player()->AddCoin(multipliedCoins); });
  const Action skipLevel = Exit([this] { SkipLevel(); });
  OnTap(*_nextBtn, *this, next);
  OnTap(*_addCoinBtn, *this, [this, addCoins] { RequestReward(*this, RewardType::LoseCoin, addCoins); });
  OnTap(*_skipLevelBtn, *this, [this, skipLevel] { RequestReward(*this, RewardType::SkipLevel, skipLevel); });
}

Action GameOverPanel::Exit(Action pay) {
  return [this, pay = std::move(pay)] {
    // std::exchange raises the flag and returns its old value, so a second call, such as a reward
    // that arrives after the next button was tapped, stops here unpaid.
    if (std::exchange(_hasLeft, true)) return;
    // An ad begun from now on could no longer be paid for.
    _addCoinBtn->SetEnabled(false);
    _skipLevelBtn->SetEnabled(false);
    // Pays before NextAction, so the coins are already credited when the waiting routine moves on.
    pay();
    NextAction();
  };
}

void GameOverPanel::SkipLevel() const {
  PlayerService& player = *Service::Player();
  player.AddCoin(_coinCount);
  Service::Stage()->ResetNowStage();
  // Both events read the stage number before it is raised: skipping stage 7 reports 7 and leaves
  // the player on 8.
  Service::Analytics()->SendClearEvent(player.CurrentStageNum());
  Service::Analytics()->SendTenjinClearEvent(player.CurrentStageNum());
  player.InCreaseCurrentStageNum();
}

void GameOverPanel::Describe(Fields& fields) {
  fields("next_btn", _nextBtn);
  fields("add_coin_btn", _addCoinBtn);
  fields("skip_level_btn", _skipLevelBtn);
  fields("mult_text", _multText);
  fields("mult_coin_text", _multCoinText);
}

}  // namespace tumble
