/*
 * Drives the widgets of the gallery through posted input and checks what they report and where
 * they stand. Pointer and Input calls are followed by RunFrames() or RunSeconds(), which give the
 * widgets time to react before a test looks at them. Click() and Drag() bundle both steps. Page
 * and Book are a minimal paged view that records what it is told to show.
 */
#include <gmock/gmock.h>

#include "engine/core/GameTime.h"
#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"
#include "support/Pointer.h"

namespace tumble {
namespace {

using Pointer::CenterOf;
using testing::ElementsAre;

// The gallery of widgets, at one pixel a unit.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest() { Screen::Resize({640, 1136}); }

  // The node has to exist, as the result of Find() is dereferenced unchecked. A path such as
  // Check/On works as well as a name.
  Node& At(std::string_view name) { return *_gallery.Find(name); }

  std::shared_ptr<int> CountClicks(std::string_view name) {
    auto count = std::make_shared<int>(0);
    // The listener holds its own share of the counter, so the counter lives on even if the test
    // drops its pointer first.
    At(name).Get<Button>()->OnClick().Subscribe(_gallery, [count] { ++*count; });
    return count;
  }

  void Click(std::string_view name) {
    Pointer::Click(At(name));
    RunFrames();
  }

  // Slow enough, and with a rest before the release, that nothing carries on.
  void Drag(Vec2 from, Vec2 by) {
    constexpr int Steps = 5;
    Pointer::Press(from);
    for (int step = 1; step <= Steps; ++step) {
      // The last step is exactly the whole way, so the release does not move the pointer again.
      Pointer::MoveTo(from + by * (static_cast<float>(step) / Steps));
      RunFrames();
    }
    RunSeconds(0.5f);
    Pointer::Release(from + by);
    RunSeconds(1);
  }

  Node& _gallery = Resources::Load<Template>("Widgets")->Instantiate();
};

TEST_F(WidgetTest, RectanglesFollowTheirAnchorsAndTheScreen) {
  // The expected areas follow from a scale of min(width / 640, height / 1136). At 320 by 800 that
  // is 0.5, so the filled 640 by 1600 units less 40 by 80 become 300 by 760 pixels. In the last
  // case the pivot stands at 320 + 10, and the quarter turn lays the doubled height of 40 to its
  // left: 290 to 330.
  const struct {
    const char* Node;
    Vec2 Screen;
    Area Expected;
  } cases[] = {
      {R"({})", {1280, 568}, {{0, 0}, {1280, 568}}},
      {R"({"components": {"Rect": {"anchor": "fill", "size": [-40, -80]}}})",
       {320, 800},
       {{10, 20}, {310, 780}}},
      {R"({"components": {"Rect": {"anchor": "top_right", "pivot": 1, "offset": -20, "size": [200, 100]}}})",
       {1280, 568},
       {{1170, 508}, {1270, 558}}},
      {R"({"position": [10, 0, 0], "rotation": [0, 0, 90], "scale": 2,
           "components": {"Rect": {"anchor": [0.5, 0], "pivot": 0, "size": [100, 20]}}})",
       {640, 1136},
       {{290, 0}, {330, 200}}}};
  for (const auto& [json, screen, expected] : cases) {
    Screen::Resize(screen);
    const Area area = Placement::Of(Spawn(json, &_gallery)).ScreenArea();
    EXPECT_TRUE(IsNear(Vec3(area.Min, 0), Vec3(expected.Min, 0))) << json;
    EXPECT_TRUE(IsNear(Vec3(area.Max, 0), Vec3(expected.Max, 0))) << json;
  }
}

TEST_F(WidgetTest, AStackClosesUpAndFollowsTheSiblingOrder) {
  At("Tilted").SetActive(false);
  At("Locked").SetSiblingIndex(0);
  // The two that are left stand 202 apart around the middle of the screen, with the first sibling
  // on the left.
  EXPECT_FLOAT_EQ(CenterOf(At("Locked")).x, 320 - 101);
  EXPECT_FLOAT_EQ(CenterOf(At("Go")).x, 320 + 101);

  const float before = CenterOf(At("Coin")).x;
  At("Amount").Get<Text>()->SetText("+120000");
  // The longer amount widens its row, which pushes the coin to the left.
  EXPECT_LT(CenterOf(At("Coin")).x, before - 20);
}

TEST_F(WidgetTest, AButtonTakesOnlyAClickThatBeginsAndEndsOnIt) {
  const auto go = CountClicks("Go");
  const auto locked = CountClicks("Locked");
  Click("Go");
  Click("Locked");
  const Vec2 aside(0, 200);
  // One drag begins on the button and ends 200 above it, the other runs the opposite way. Neither
  // may add to the one click already counted.
  Drag(CenterOf(At("Go")), aside);
  Drag(CenterOf(At("Go")) + aside, -aside);
  EXPECT_EQ(*go, 1);
  EXPECT_EQ(*locked, 0);

  At("Go").Get<Button>()->RemoveAllListeners();
  Click("Go");
  EXPECT_EQ(*go, 1);
}

TEST_F(WidgetTest, ABlockerInFrontStopsEvenAPressThatHasBegun) {
  const auto go = CountClicks("Go");
  Pointer::Press(CenterOf(At("Go")));
  RunFrames();
  // It appears between press and release, so the release has to be refused although the press
  // reached the button. The full click after it must fail as well.
  Node& cover = Spawn(R"({"components": {"Canvas": {"order": 1}, "Blocker": {}}})");
  Pointer::Release(CenterOf(At("Go")));
  Click("Go");
  EXPECT_EQ(*go, 0);

  cover.Get<Canvas>()->Order = -1;
  Click("Go");
  EXPECT_EQ(*go, 1);
}

TEST_F(WidgetTest, AToggleReportsItsStateAndEachChange) {
  std::vector<bool> states;
  Toggle& toggle = *At("Check").Get<Toggle>();
  // Subscribing reports the present state at once, which gives the first false.
  toggle.Subscribe(_gallery, [&](bool isOn) { states.push_back(isOn); });
  Click("Check");
  EXPECT_TRUE(At("Check/On").IsActive());
  // The click has already switched it on, so this changes nothing and reports nothing.
  toggle.SetOn(true);
  Click("Check");
  EXPECT_THAT(states, ElementsAre(false, true, false));
}

TEST_F(WidgetTest, AFieldEditsWholeCharactersAndKeepsTheKeysToItself) {
  std::vector<std::string> results;
  At("Field").Get<TextField>()->OnEndEdit().Subscribe(_gallery, [&](auto text) { results.push_back(text); });
  Click("Field");
  // The line break is dropped and Backspace takes the whole of the second ideograph, not one of
  // its bytes. Two steps left and Delete remove the character after "An". From the start of the
  // line five digits fit, as the result is full at eight characters.
  const InputEvent typing[] = {TypedText{"雪\n玉"}, Key::Backspace, Key::Left, Key::Left,
                               Key::Delete,         Key::Home,      Key{'r'},  TypedText{"123456789"}};
  for (const InputEvent& event : typing) Input::Post(event);
  RunFrames();
  // The field has the focus, so the game must not see the key.
  EXPECT_FALSE(Input::WasPressed(Key{'r'}));
  Input::Post(Key::Enter);
  // Posted in the same batch but after Enter, so it must not reach the finished text.
  Input::Post(TypedText{"late"});
  RunFrames();
  EXPECT_THAT(results, ElementsAre("12345An雪"));

  // Ways to lose the focus without Enter. Deactivating comes last, since the field could not be
  // clicked again afterwards.
  const std::function<void()> endings[] = {[&] { Click("Go"); }, [&] { _engine.SetPaused(true); },
                                           [&] { At("Field").SetActive(false); }};
  for (const auto& end : endings) {
    results.clear();
    Click("Field");
    end();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(Input::IsTyping());
  }
}

TEST_F(WidgetTest, AListScrollsWithinItsContentAndADragIsNoClick) {
  const auto first = CountClicks("Row1");
  const float top = CenterOf(At("Row1")).y;
  EXPECT_FALSE(Pointer::CanReach(At("Row4")));
  Drag(CenterOf(At("Row1")), {0, 40});
  EXPECT_NEAR(CenterOf(At("Row1")).y, top + 40, 1);
  EXPECT_EQ(*first, 0);

  // Far more than is left to scroll. Four rows of 120 in a view of 300 leave 480 - 300 = 180, so
  // the list stops there, counted from its first position.
  Input::Post(WheelTurn{CenterOf(At("Row2")), -10});
  RunFrames();
  EXPECT_NEAR(CenterOf(At("Row1")).y, top + 4 * 120 - 300, 0.01);
  EXPECT_TRUE(Pointer::CanReach(At("Row4")));
}

struct Page : PagedCell<char> {
  void UpdateContent(const char& item) override { Item = item; }
  void UpdatePosition(float position) override { Position = position; }
  char Item = 0;
  float Position = 0;
};

struct Book : PagedView<char> {
  using PagedView::UpdateContents;
  using PagedView::UpdatePosition;
  Asset<Template> CellPrefab() const override {
    // The template below names the component, so its type is registered before anything can be
    // made from it.
    ComponentRegistry::Add<Page>("Page");
    return Template::FromData(Data::Parse(R"({"components": {"Page": {}}})", "page"));
  }

  // Cells that are switched off are left out, and the map sorts by item, so the order of the cells
  // in the tree does not matter.
  std::map<char, float> Shown() const {
    std::map<char, float> shown;
    for (const Page* page : GetNode().GetAllInChildren<Page>()) {
      if (page->IsActiveAndEnabled()) shown[page->Item] = page->Position;
    }
    return shown;
  }
};

TEST_F(WidgetTest, PagesFollowTheFingerAndSnapEvenWhileTheGameStandsStill) {
  // Snapping must therefore run on real time, not on game time.
  GameTime::SetScale(0);
  Scroller& scroller = *At("Pages").Get<Scroller>();
  Book& book = At("Pages").Add<Book>();
  book.UpdateContents({'a', 'b', 'c'});
  scroller.SetTotalCount(3);
  scroller.JumpTo(1);
  // JumpTo() came before the callbacks were attached, so the starting page is set by hand.
  int selected = 1;
  scroller.OnValueChanged([&](float position) { book.UpdatePosition(position); });
  scroller.OnSelectionChanged([&](int index) { selected = index; });

  const Vec2 middle = CenterOf(At("Pages"));
  Pointer::Press(middle);
  Pointer::MoveTo(middle - Vec2(145, 0));
  RunFrames();
  // A page at rest is at 0.5 and its neighbour 0.5 further on, so half a page of dragging gives
  // 0.25 and 0.75.
  EXPECT_THAT(book.Shown(), ElementsAre(std::pair('b', 0.25f), std::pair('c', 0.75f)));
  Input::Post(Touch{.Phase = TouchPhase::Canceled});
  RunSeconds(1);

  // Each drag starts from the page where the last one ended: 30 is too short to turn, 100 is
  // enough, and beyond the first or last page there is nowhere to go.
  for (const auto& [distance, page] : {std::pair{-30, 1}, {-100, 2}, {-200, 2}, {100, 1}, {900, 0}}) {
    Drag(middle, {distance, 0});
    EXPECT_EQ(selected, page) << distance;
    EXPECT_THAT(book.Shown(), ElementsAre(std::pair(char('a' + page), 0.5f))) << distance;
  }
}

TEST_F(WidgetTest, TheJoystickComesToTheFingerAndGoesBackToRest) {
  const Joystick& stick = *At("Stick").Get<Joystick>();
  const Vec2 rest = CenterOf(At("Base"));
  const Vec2 finger(100, 100);
  Pointer::Press(finger);
  Pointer::MoveTo(finger + Vec2(4, 0));
  RunFrames();
  EXPECT_EQ(CenterOf(At("Base")), finger);
  // Four pixels are too little to count as a direction.
  EXPECT_EQ(stick.Direction(), Vec2(0));

  // It keeps the finger beyond its own area, and a second finger changes nothing.
  Pointer::MoveTo(finger + Vec2(0, 500));
  Input::Post(Touch{.Id = 1, .Phase = TouchPhase::Began, .Position = rest});
  Input::Post(Touch{.Id = 1, .Phase = TouchPhase::Ended, .Position = rest});
  RunFrames();
  // However far the finger is, the direction has a length of 1.
  EXPECT_EQ(stick.Direction(), Vec2(0, 1));

  // The finger is still down here, so switching off has to reset both the direction and the base
  // without a release.
  At("Stick").SetActive(false);
  EXPECT_EQ(stick.Direction(), Vec2(0));
  EXPECT_EQ(CenterOf(At("Base")), rest);
}

}  // namespace
}  // namespace tumble
