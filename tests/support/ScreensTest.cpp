/*
 * Boots the game with known skins, coins and ad tuning, and lets tests tap through its screens.
 * `_home` turns empty when its panel is destroyed, which is how Reloads notices a new scene, so
 * GoHome and Finish point it at the current panel beforehand. `_seenEvents` counts the log entries
 * already handed out, so that NewEvents returns only later ones.
 */
#include "support/ScreensTest.h"

#include <fmt/core.h>

#include "engine/core/MessageBroker.h"
#include "engine/ui/Text.h"
#include "support/LoggedEvents.h"

namespace tumble {

void ScreensTest::SetUp() {
  // Stand-ins that a test can tell apart by the name of their root. The skins from 4 on have no template.
  for (const int id : {1, 2, 3, ItemSkin, SpecialSkin}) {
    // Doubled braces are fmt's way to print one: id 2 gives {"name": "Model2", "base": ...}. The
    // files are written before the boot, so they are there for its first lookup.
    _resources.Write(fmt::format("BuildIn/Prefabs/Skin/Skin{}.json", id),
                     fmt::format(R"({{"name": "Model{}", "base": "BuildIn/Prefabs/Skin/Default"}})", id));
  }
  // A failed boot leaves SetUp here, as the rest works on the running game.
  ASSERT_TRUE(Boot());

  std::string skins = fmt::format(R"([{0}, "Skin{0}", 2, 1, 1, 0], [{1}, "Skin{1}", 3, 1, 1, {2}])", ItemSkin,
                                  SpecialSkin, SpecialPrice);
  // Each row brings its own leading comma, since two rows are there already: id 2 adds `, [2,
  // "Skin2", 1, 2, 2, 0]`.
  for (int id = 1; id <= NormalSkinCount; ++id)
    skins += fmt::format(R"(, [{0}, "Skin{0}", 1, {0}, {0}, 0])", id);
  SetTable(Masters().Skin, R"("id", "name", "skin_type", "sort_order", "release_order", "coin")", skins);
  SetLevelCoins(100);
  Tune({{"get_skin_coin", Price},
        {"show_normal_skin_popup_by_gift_param", 0},
        {"gameover_get_normal_coin_mult", 2},
        {"fullscreen_ad_show_game_start_time", 0},
        {"fullscreen_ad_interval", 0},
        {"fullscreen_ad_rate", 1},
        {"show_before_win_ad", 0},
        {"show_after_win_ad", 0},
        {"show_before_lose_ad", 0},
        {"show_after_lose_ad", 0},
        {"interval_tenjin_clear_event", 1000}});
  SetTable(Masters().TenjinEvent, R"("id")", "");
  PlayerRecord().Coin = 0;
  PlayerRecord().EnableVibe = true;
  // Last, so that the scene is loaded with the tables and the player record set above.
  GoHome();
}

void ScreensTest::SwapServices(Platform& platform) { _ads = FakeAdMediation::Install(platform); }

void ScreensTest::SetLevelCoins(int coins) {
  // The three levels share one coin amount and use stages 1, 2 and 1. is_show_start_ads is set for
  // the first and third.
  SetTable(
      Masters().StageOrder,
      R"("id", "stage_id", "coin", "normal_skin_parameter", "item_parameter", "is_show_ads", "is_show_start_ads")",
      fmt::format("[1, 1, {0}, 1, 0, 0, 1], [2, 2, {0}, 1, 0, 0, 0], [3, 1, {0}, 1, 0, 0, 1]", coins));
}

void ScreensTest::GoHome() {
  Scenes::Load(GlobalSceneName::InGame);
  RunFrames(3);
  _home = NodeAt("HomePanel");
  // Discards what was logged so far, so a test's first call returns only its own events.
  NewEvents();
}

void ScreensTest::Finish(std::string_view topic) {
  _home = NodeAt("HomePanel");
  // Publish does not wait for a real race to end: the panel is hidden by hand and the topic sent
  // directly, with 30 frames to react.
  _home->SetActive(false);
  MessageBroker::Publish(topic);
  RunSeconds(1);
}

bool ScreensTest::Reloads(float seconds) {
  // Kept in a variable because `_home` is set again below, after which it no longer tells whether
  // the scene changed.
  const bool isReloaded = RunUntil([this] { return !_home; }, seconds);
  RunFrames(2);
  _home = NodeAt("HomePanel");
  return isReloaded;
}

void ScreensTest::Tap(std::string_view path) {
  Pointer::Click(path);
  // The touches take effect in the first frame, and the second is for what they set off.
  RunFrames(2);
}

void ScreensTest::TapAndWatch(std::string_view path) {
  Tap(path);
  // A failure returns from this method alone, before RewardAndClose, which would throw with no ad
  // up. The calling test continues.
  ASSERT_EQ(_ads->Showing, AdFormat::Rewarded) << path;
  _ads->RewardAndClose();
  RunFrames();
}

ScreensTest::Texts ScreensTest::NewEvents() {
  Texts events = LoggedEvents(_dataDirectory.Path());
  // With 3 events seen and 5 in the log, it stores 5, drops the first 3 and returns 2. This relies
  // on the log only growing.
  const size_t seen = std::exchange(_seenEvents, events.size());
  events.erase(events.begin(), events.begin() + static_cast<ptrdiff_t>(seen));
  return events;
}

Node& ScreensTest::NodeAt(std::string_view path) {
  Node* node = Scenes::FindNode(path);
  if (!node) throw std::runtime_error(fmt::format("there is no node \"{}\"", path));
  return *node;
}

// The node must carry a Text, as the result of Get is used unchecked.
std::string ScreensTest::TextAt(std::string_view path) { return NodeAt(path).Get<Text>()->GetText(); }

}  // namespace tumble
