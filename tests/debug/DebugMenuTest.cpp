/*
 * Drives the developer's debug menu in a booted game the way a person would, with posted keys,
 * typed text and clicks on rows. A digit opens a list, a row in it acts on the game, and the tests
 * read the outcome from the services, the scene, the open rows or a fake ad service. Rows are
 * found by the beginning of their title, and the input helpers run frames so that the effect is
 * there when they return.
 */
#include <gmock/gmock.h>

#include "debug/DebugPresenter.h"
#include "debug/DebugService.h"
#include "engine/core/MessageBroker.h"
#include "framework/LQAudioManager.h"
#include "framework/LQTimeUtil.h"
#include "framework/Service.h"
#include "services/PlayerRecord.h"
#include "support/FakeAdMediation.h"
#include "support/GameTest.h"
#include "support/Pointer.h"

namespace tumble {
namespace {

using namespace DebugMenu;
using testing::ElementsAre;

// A digit stands for the place of the row in the top menu. The time settings appear there twice,
// as 5 and 6, so there is no constant for 6.
constexpr char CrashKey = '1';
constexpr char InGameKey = '2';
constexpr char AdKey = '3';
constexpr char PlayerKey = '4';
constexpr char TimeKey = '5';
constexpr char MasterKey = '7';

class DebugMenuTest : public GameTest {
 protected:
  void SetUp() override {
    // Set before the boot, since that is when it is decided whether the menu exists.
    _options.Desktop.Game.IsDeveloper = true;
    ASSERT_TRUE(Boot());
  }

  void SwapServices(Platform& platform) override { _ads = FakeAdMediation::Install(platform); }

  static const Text& TitleOf(const Node& row) { return *row.Find("Title")->Get<Text>(); }

  // Of all open lists.
  static std::vector<DebugItem*> Items() {
    return DebugPresenter::I()->GetNode().GetAllInChildren<DebugItem>();
  }

  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const DebugItem* item : Items()) titles.push_back(TitleOf(item->GetNode()).GetText());
    return titles;
  }

  // The first open row whose title begins with the text, which is enough for titles that go on
  // with a current value. Throws when there is none, for instance because the list has closed.
  static Node& Row(std::string_view beginning) {
    for (const DebugItem* item : Items()) {
      if (TitleOf(item->GetNode()).GetText().starts_with(beginning)) return item->GetNode();
    }
    throw std::runtime_error("no row begins with " + std::string(beginning));
  }

  void Press(char key) {
    Input::Post(Key{key});
    RunFrames(2);
  }

  void Click(const Node& node) {
    Pointer::Click(node);
    RunFrames(2);
  }

  // The row is looked up only after the key press, as it does not exist while its list is closed.
  void Choose(char menuKey, std::string_view row) {
    Press(menuKey);
    Click(Row(row));
  }

  // Focuses the field and empties it, so that the typed text is all it holds when the button is
  // clicked. The list must be open and stay open up to that click.
  void Enter(std::string_view row, const std::string& text) {
    Click(*Row(row).Find("Input"));
    Row(row).Find("Input")->Get<TextField>()->SetText("");
    Input::Post(TypedText{text});
    Click(*Row(row).Find("Btn"));
  }

  FakeAdMediation* _ads = nullptr;
};

TEST_F(DebugMenuTest, IsThereOnlyForADeveloper) {
  EXPECT_TRUE(DebugPresenter::I());
  _options.Desktop.Game.IsDeveloper = false;
  ASSERT_TRUE(Boot());
  EXPECT_FALSE(DebugPresenter::I());
}

TEST_F(DebugMenuTest, OneListIsOpenAtATime) {
  Click(*Scenes::FindNode("DebugBtn"));
  // Has no effect while the top menu is open: the seven titles below are still those of the menu,
  // not those of the ad list.
  Press(AdKey);
  EXPECT_THAT(Titles(), ElementsAre("Firebase Crashlytics", "インゲーム", "広告", "プレイヤー情報",
                                    "時刻設定", "時刻設定", "マスタ"));
  Click(Row("インゲーム"));
  EXPECT_THAT(Titles(), ElementsAre("クリア", "ゲームオーバー"));
  Click(*Scenes::FindNode("DebugCloseBtn"));
  // Keys just outside the range of the menu's seven digits, and the space, which does nothing here
  // but closes a list that is open.
  for (const char idle : {'0', '8', ':', ' '}) {
    Press(idle);
    EXPECT_THAT(Titles(), ElementsAre()) << idle;
  }

  Press(AdKey);
  EXPECT_EQ(Items().size(), 5u);
  Press(' ');
  EXPECT_THAT(Titles(), ElementsAre());
}

TEST_F(DebugMenuTest, RReloadsUnlessItIsTypedOrAnAdIsUp) {
  // Turns false once this presenter is destroyed, which is how the test notices a reload. It must
  // still hold after an r typed into a field and an r pressed under an ad.
  const Ref<DebugPresenter> first = DebugPresenter::I();
  Press(PlayerKey);
  Click(*Row("所持コイン").Find("Input"));
  Press('r');
  Click(*Scenes::FindNode("DebugCloseBtn"));
  Choose(AdKey, "動画リワード");
  EXPECT_EQ(_ads->Showing, AdFormat::Rewarded);
  Press('r');
  ASSERT_TRUE(first);

  _ads->Close();
  RunFrames();
  Press('r');
  EXPECT_FALSE(first);
  EXPECT_TRUE(DebugPresenter::I());
}

TEST_F(DebugMenuTest, PublishesResultsAndCrashes) {
  for (const auto& [row, topic] : {std::pair{"クリア", "Clear"}, {"ゲームオーバー", "GameOver"}}) {
    // Ends with each round, so a listener does not outlive its topic's check.
    Owner listener;
    int heard = 0;
    MessageBroker::Receive(listener, topic, [&] { ++heard; });
    Choose(InGameKey, row);
    EXPECT_EQ(heard, 1) << topic;
    RunSeconds(3);
    Press('r');
  }
  Choose(CrashKey, "テストクラッシュ");
  EXPECT_TRUE(_device.HasCrashed);
}

TEST_F(DebugMenuTest, LeavingASceneEndsItsAdsAndFootsteps) {
  Choose(InGameKey, "クリア");
  ASSERT_THAT(_ads->VisibleViews, ElementsAre(AdFormat::Rectangle));
  ASSERT_TRUE(LQAudioManager::I()->PlayBGM("walk", true, LQResource::LoadType::BuildIn));
  Press('r');
  EXPECT_THAT(_ads->VisibleViews, ElementsAre(AdFormat::Banner));
  EXPECT_FALSE(LQAudioManager::I()->IsBGMPlaying());

  Choose(InGameKey, "クリア");
  Choose(MasterKey, "dev");
  EXPECT_THAT(_ads->VisibleViews, ElementsAre());
}

TEST_F(DebugMenuTest, TogglesPassOnTheFlippedState) {
  ASSERT_TRUE(_ads->VisibleViews.contains(AdFormat::Banner));
  Choose(AdKey, "フッター");
  EXPECT_FALSE(_ads->VisibleViews.contains(AdFormat::Banner));

  // The list closes after the click, so it is opened anew for the way back; the two rounds flip
  // the mode on and off again.
  for (const bool expected : {true, false}) {
    Press(AdKey);
    Click(*Row("広告のデバック").Find("Toggle"));
    EXPECT_EQ(DebugService::IsDebugRemoveAdMode(), expected);
    EXPECT_THAT(Titles(), ElementsAre());
  }
}

TEST_F(DebugMenuTest, ChangesCoinsByWholeNumbersOnly) {
  PlayerRecord().Coin = 100;
  Press(PlayerKey);
  // 2147483648 is one more than a 32-bit number can hold. Refused input leaves the list open,
  // otherwise the next Enter would find no row.
  for (const char* bad : {"", "many", "1.5", "2147483648"}) Enter("所持コイン", bad);
  Enter("所持コイン", "-500");
  EXPECT_THAT(Titles(), ElementsAre());

  ASSERT_TRUE(Boot());
  // 100 - 500, read after another boot, so the change was saved and a negative balance is allowed.
  EXPECT_EQ(Service::Player()->Coin(), -400);
  Press(PlayerKey);
  Enter("所持コイン", "-2147483648");
  // -400 - 2147483648 lies below the 32-bit range, so the balance stops at the lowest value
  // instead of wrapping round to a positive one.
  EXPECT_EQ(Service::Player()->Coin(), INT32_MIN);
}

TEST_F(DebugMenuTest, MovesToAnyLevel) {
  for (const auto& [row, level] : {std::pair{"前の", 0}, {"次の", 1}, {"リトライ", 1}}) {
    const Ref<DebugPresenter> before = DebugPresenter::I();
    Choose(PlayerKey, row);
    EXPECT_EQ(Service::Player()->CurrentStageNum(), level) << row;
    EXPECT_FALSE(before) << row;
  }
  // A typed level is taken as it is, even at both ends of the 32-bit range, and the menu still
  // works afterwards to set 7.
  for (const int level : {INT32_MIN, INT32_MAX, 7}) {
    Press(PlayerKey);
    Enter("現在のステージ", std::to_string(level));
    RunSeconds(1);
    EXPECT_EQ(Service::Player()->CurrentStageNum(), level);
  }
}

TEST_F(DebugMenuTest, StoresAManualTimeOneCalendarStepAway) {
  constexpr int64_t Day = 24 * 3600;
  const struct {
    const char *Row, *Button;
    int64_t Offset;
  } cases[] = {{"月: 1", "Plus", 29 * Day},
               {"月: 1", "Minus", -31 * Day},
               {"年: 2024", "Plus", 366 * Day},
               {"時: 9", "Minus", -3600}};
  LQTimeUtil::SetDiffTimeFromServer(*LQTimeUtil::ConvertStringToDate("2024-1-31 9:05:00") -
                                    LQTimeUtil::GetNow());

  for (const auto& [row, button, offset] : cases) {
    Choose(TimeKey, "手動設定");
    Click(*Row(row).Find(button));
    // The clock may tick between the list's opening and the click.
    EXPECT_NEAR(DebugService::GetManualDiffTime(), offset, 1) << row << button;
  }

  Press(TimeKey);
  // The title is matched without the last digit of the seconds, because the clock goes on during
  // the test. Green marks a manual time; choosing the server's time turns it white and the offset
  // to 0.
  EXPECT_EQ(TitleOf(Row("設定時刻: 2024/01/31 09:05:0")).Tint, Colors::Green);
  Click(Row("サーバー"));
  Press(TimeKey);
  EXPECT_EQ(TitleOf(Row("設定時刻")).Tint, Colors::White);
  EXPECT_EQ(DebugService::GetManualDiffTime(), 0);
}

// Choosing an environment stores it, asks for its master data anew and goes back to the loading
// scene, where no ad is visible. The run then continues into the game to show that the banner and
// the menu work after this second boot.
TEST_F(DebugMenuTest, AnEnvironmentItemBootsTheGameAgain) {
  Press(MasterKey);
  const auto titles = Titles();
  ASSERT_EQ(titles.size(), 20u);
  EXPECT_EQ(titles[0], "マスタ環境: prd");
  EXPECT_EQ(titles[3], "testAマスタを読み込む");
  EXPECT_EQ(titles[19], "prdマスタを読み込む");

  Click(Row("testA"));
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  EXPECT_THAT(_ads->VisibleViews, ElementsAre());
  EXPECT_EQ(DebugService::MasterEnv(), "testA");
  EXPECT_TRUE(DebugService::IsForceUpdateMaster());

  ASSERT_TRUE(RunUntilScene("InGame"));
  EXPECT_THAT(_ads->VisibleViews, ElementsAre(AdFormat::Banner));
  Choose(AdKey, "動画リワード");
  EXPECT_EQ(_ads->Showing, AdFormat::Rewarded);
}

}  // namespace
}  // namespace tumble
