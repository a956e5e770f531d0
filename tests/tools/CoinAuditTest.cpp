/*
 * Plays one untouched race, then rigs a result button, to show that the playthrough catches coins
 * that the button did not announce.
 */
#include <gmock/gmock.h>

#include "autoplay/Playthrough.h"
#include "engine/ui/Button.h"
#include "framework/Service.h"
#include "screens/results/InGameView.h"
#include "support/GameTest.h"

namespace tumble {
namespace {

using CoinAuditTest = GameTest;

TEST_F(CoinAuditTest, NoticesAButtonThatPaysMoreThanItShowed) {
  Start();
  Playthrough play(
      *_game, {.PlayStyle = Style::Idle, .FramesPerSecond = 10, .Ledger = _dataDirectory.Path() / "ledger"});
  play.Boot();
  // This race must pass and pay, so that the failure below comes from the added coin.
  EXPECT_GT(play.PlayRace().Coins, 0);

  InGameView& view = *Scenes::Find<InGameView>();
  for (const Button* button : view.GetNode().GetAllInChildren<Button>()) {
    // The coin comes on top of whatever the button already does.
    if (button->GetNode().Name() == "NextBtn")
      button->OnClick().Subscribe(view, [] { Service::Player()->AddCoin(1); });
  }
  EXPECT_THAT([&] { play.PlayRace(); }, testing::ThrowsMessage<std::runtime_error>(
                                            testing::HasSubstr("after GameOverPanel/NextBtn +")));
}

}  // namespace
}  // namespace tumble
