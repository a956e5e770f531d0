/*
 * Checks the framework's small static helpers, from version comparison and text conversion to
 * touch tracking and resource loading. The pure helpers get literals and are compared with literal
 * results. The others read engine state, so their tests first resize the Screen, spawn nodes, post
 * touches and run a frame, or write files into _resources. Each test prepares what it reads and
 * relies on no other.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/text/Font.h"
#include "framework/LQResource.h"
#include "framework/LQUtil.h"
#include "framework/LinqExt.h"
#include "framework/TouchManager.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

using testing::ElementsAre;
using LQUtilTest = EngineTest;

TEST_F(LQUtilTest, ComparesVersionsPartByPart) {
  // Parts are compared as numbers, so 1.10.0 reaches 1.2.0 although it sorts before it as text. A
  // missing part counts as 0, which lets "1.2" reach "1.2.0", and a minimum that is no version,
  // such as "null" or "", holds nobody back.
  const struct {
    const char *Minimum, *App;
    bool IsReached;
  } cases[] = {{"1.2.0", "1.10.0", true},
               {"1.2.1", "1.2.0", false},
               {"1.2.0", "1.2", true},
               {"2.0", "1.9.9", false},
               {"1.0.0.7", "1.0.0", true},
               {"null", "0.0.1", true},
               {"", "0.0.1", true},
               {"10", "1.0.0", true},
               {"100", "1.0.0", false},
               {"9.x.9", "1.0.0", true},
               {"99999999999.0.0", "1.0.0", true}};
  for (const auto& [minimum, app, isReached] : cases) {
    EXPECT_EQ(LQUtil::IsUnlockTargetAppVer(minimum, app), isReached) << minimum << " against " << app;
  }
}

TEST_F(LQUtilTest, ReadsAndWritesTexts) {
  EXPECT_EQ(LQUtil::CommaToArray("0, -2,+3"), std::vector({0, -2, 3}));
  // One bad element refuses the whole list instead of being dropped. The last text is one more
  // than a 32-bit int can hold.
  for (const char* bad : {"", "1,,2", "1,2x", "1.5", "+-1", "2147483648"})
    EXPECT_FALSE(LQUtil::CommaToArray(bad)) << bad;
  EXPECT_THAT(LQUtil::CommaToArrayStr("a,,b"), ElementsAre("a", "", "b"));

  // Escaping goes byte by byte, so é, two bytes in UTF-8, becomes two escapes.
  EXPECT_EQ(LQUtil::GetUrlEncodedText("a b&c/~é"), "a%20b%26c%2F~%C3%A9");
  // Channels are first held to 0..1, so 2 gives FF and -1 gives 00. Half of 255 is 127.5, which is
  // cut to 7F and not rounded to 80.
  EXPECT_EQ(LQUtil::GetRGBHexFromColor({2, 0.5f, -1}), "FF7F00");
  EXPECT_EQ(LQUtil::GetColorFromCode("blue-ish"), Colors::Clear);

  // The width counts digits only; the sign comes on top.
  EXPECT_EQ(LQUtil::ZeroPadded(-7, 4), "-0007");

  EXPECT_THAT(LQUtil::CreateUuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_THAT(LQUtil::GenerateUUIDv4(), testing::MatchesRegex("[0-9a-f]{32}"));
  const std::string id = LQUtil::GenerateUserID(2000);
  // The 62 letters and digits less the eight easily confused ones below leave 54. The id is this
  // long so that each of them practically must turn up.
  EXPECT_EQ(std::set(id.begin(), id.end()).size(), 54u);
  EXPECT_EQ(id.find_first_of("ijloIO01"), id.npos);
}

TEST_F(LQUtilTest, CutsAndDrawsFromSequences) {
  const std::vector numbers{1, 2, 3, 4, 5};
  EXPECT_THAT(LinqExt::Chunks(numbers, 2), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5)));
  EXPECT_TRUE(LinqExt::Chunks(numbers, 0).empty());
  EXPECT_THAT(LQUtil::GetUnionList<int>({{3, 1}, {1, 2, 3}}), ElementsAre(3, 1, 2));

  std::set<int> drawn;
  // A given number stays undrawn with a chance of 0.8^100, about 2 in 10 billion, so the test does
  // not fail by bad luck.
  for (int i = 0; i < 100; ++i) drawn.insert(*LinqExt::RandomAt(numbers));
  EXPECT_THAT(drawn, testing::ElementsAreArray(numbers));
  EXPECT_FALSE(LinqExt::RandomAt(std::vector<int>()));
}

TEST_F(LQUtilTest, MeasuresHowNarrowTheScreenIs) {
  // 720 / 1280 divided by 640 / 1136 is 0.9984375. The wider 1536 / 2048 would give 1.33 and is
  // capped at 1, and a height of 0 gives 0.
  for (const auto& [size, scale] :
       {std::pair{Vec2(1536, 2048), 1.0f}, {{720, 1280}, 0.9984375f}, {{720, 0}, 0}}) {
    Screen::Resize(size);
    EXPECT_FLOAT_EQ(LQUtil::GetAspectScale(), scale);
  }
}

TEST_F(LQUtilTest, FindsTheNearestNode) {
  const Node& parent = Spawn(R"({"children": [{"name": "Far", "position": [5, 0, 0]}, {"name": "Self"},
      {"name": "Near", "position": [0, 2, 0]}, {"name": "AsNear", "position": [0, 0, 2]}]})");
  const Node& self = *parent.Find("Self");
  // Near and AsNear are equally far away, so the earlier child wins. The flag decides whether the
  // node itself may be the answer.
  EXPECT_EQ(LQUtil::GetNearObject(parent, self, false)->Name(), "Near");
  EXPECT_EQ(LQUtil::GetNearObject(parent, self, true), &self);
  EXPECT_EQ(LQUtil::GetNearObject(self, self, true), nullptr);
}

TEST_F(LQUtilTest, AddsAComponentOnlyWhenTheNodeHasNone) {
  Node& node = Node::Create("Eye");
  const Camera& camera = LQUtil::GetComponentAlways<Camera>(node);
  EXPECT_EQ(&LQUtil::GetComponentAlways<Camera>(node), &camera);
  EXPECT_EQ(node.Components().size(), 1u);
}

TEST_F(LQUtilTest, PassesOverWhatIsAbsent) {
  int sum = 0;
  std::function<void(int, int)> add;
  // Calling an empty std::function directly would throw; here nothing may happen, which the sum of
  // 7 below confirms.
  LQUtil::SafeCall(add, 1, 2);
  add = [&sum](int a, int b) { sum += a + b; };
  LQUtil::SafeCall(add, 3, 4);
  EXPECT_EQ(LQUtil::CloneDeep(&sum), 7);
  EXPECT_FALSE(LQUtil::CloneDeep<int>(nullptr));

  EXPECT_TRUE(LQUtil::IsContainEnum<FontWeight>("bold"));
  EXPECT_FALSE(LQUtil::IsContainEnum<FontWeight>("thin"));
}

TEST_F(LQUtilTest, FollowsFingers) {
  // The order matters: the touches are posted, a frame takes them in, and only then can
  // UpdateTouchIds see them.
  const auto step = [this](std::vector<Touch> touches) {
    for (const Touch& touch : touches) Input::Post(touch);
    RunFrames();
    TouchManager::UpdateTouchIds();
  };
  // The fingers are 3 and 4 apart along the axes, hence the distance of 5.
  step({{4, TouchPhase::Began, {10, 10}}, {7, TouchPhase::Began, {13, 14}}});
  EXPECT_THAT(TouchManager::BeganTouchIds(), ElementsAre(4, 7));
  EXPECT_EQ(TouchManager::GetPinchDistance(), 5);
  EXPECT_EQ(LQUtil::GetTouch(), LQUtil::TouchInfo::BEGAN);

  // Finger 7 posts nothing here and still stays down. Finger 4 can be asked about for this one
  // step after its end and is forgotten in the next.
  step({{4, TouchPhase::Ended, {20, 10}}});
  EXPECT_TRUE(TouchManager::BeganTouchIds().empty());
  EXPECT_TRUE(TouchManager::GetTouchInfo(4)->IsTouchEnd);
  EXPECT_EQ(LQUtil::GetTouch(), LQUtil::TouchInfo::ENDED);

  step({});
  EXPECT_FALSE(TouchManager::GetTouchInfo(4));
  EXPECT_EQ(TouchManager::GetPhase(), TouchManager::ControlPhase::Moved);
  EXPECT_EQ(LQUtil::GetTouchPosition(), Vec3(13, 14, 0));
}

TEST_F(LQUtilTest, LoadsOnlyResourcesOfTheRightTypeBelowBuildIn) {
  _resources.Write("BuildIn/Inside.json", "{}");
  _resources.Write("Outside.json", "{}");
  EXPECT_TRUE(LQResource::LoadPrefab("Inside", LQResource::LoadType::Encrypt));
  EXPECT_FALSE(LQResource::LoadTextAsset("Inside", LQResource::LoadType::BuildIn));
  // Outside.json exists, but names are looked up below BuildIn and without their extension.
  EXPECT_FALSE(LQResource::LoadPrefab("Outside", LQResource::LoadType::BuildIn));

  _resources.Write("BuildIn/Dot.svg", R"(<svg width="8" height="8"><circle cx="4" cy="4" r="3"/></svg>)");
  _resources.Write("BuildIn/Blink.anim.json", R"({"layers": [{"states": {"Once": {"duration": 1}}}]})");
  EXPECT_TRUE(LQResource::LoadTexture("Dot", LQResource::LoadType::BuildIn));
  EXPECT_TRUE(LQResource::LoadAnimatorController("Blink", LQResource::LoadType::BuildIn));
  EXPECT_FALSE(LQResource::LoadPrefab("Dot", LQResource::LoadType::BuildIn));
}

}  // namespace
}  // namespace tumble
