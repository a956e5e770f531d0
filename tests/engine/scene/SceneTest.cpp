/*
 * Covers the life of nodes and components: loading scenes and templates, hooks, frame streams,
 * destruction, cloning and resources. Probe writes its hooks to a shared list, so the tests can
 * compare the exact order of calls, while Agent runs code that a test puts into its hooks.
 * Templates are written as files under the test's resource root and loaded by name. Destruction
 * takes effect at the end of a frame, which is why many checks run a frame first.
 */
#include <gmock/gmock.h>

#include "engine/core/Action.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "framework/LQSingletonComponent.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global because templates create the probes, which leaves no chance to hand them a list. The
// fixture empties it before each test.
std::vector<std::string> hooks;

enum class Mood { Calm, Wild };
// The names stand in the order of the enumerators and must be extended together with them.
// Templates use them, and so does the error for an unknown one.
constexpr auto EnumNames(Mood) { return std::to_array<std::string_view>({"Calm", "Wild"}); }

struct Probe : Component {
  int Number = 0;
  Mood Temper = Mood::Calm;
  Ref<Probe> Partner;
  std::vector<Ref<Node>> Marks;

  // These are the keys that a template may set; another key is an error.
  void Describe(Fields& fields) override {
    fields("number", Number);
    fields("temper", Temper);
    fields("partner", Partner);
    fields("marks", Marks);
  }
  void Note(const char* hook) { hooks.push_back(GetNode().Name() + " " + hook); }
  // A set partner shows that references are resolved before OnCreate runs.
  void OnCreate() override { Note(Partner ? "create, linked" : "create"); }
  void OnFirstFrame() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDestroy() override { Note("destroy"); }
};

// Runs what a test gives it in its hooks.
struct Agent : Component {
  // Tests often set just one of the two actions, and the hooks call both unchecked, so an empty
  // Action must be callable.
  Action Frame;
  Action Destruction;

  void OnFrame() override { Frame(); }
  void OnDestroy() override { Destruction(); }
};

struct Manager : LQSingletonComponent<Manager> {};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    hooks.clear();
    // A template can name a component only once it is registered. Agent is added in code and does
    // not need it.
    ComponentRegistry::Add<Probe>("Probe");
    ComponentRegistry::Add<Manager>("Manager");
  }
};

TEST_F(SceneTest, HooksRunOnALinkedSceneAndWaitForActivation) {
  _resources.Write("Scenes/One.json", R"({"children": [
      {"name": "A", "components": {"Probe": {"partner": "B"}}},
      {"name": "B", "active": false, "components": {"Probe": {}}}]})");
  Scenes::Load("One");
  RunFrames();
  // Subscribed while B is inactive, the stream must stay silent until B is switched on.
  Scenes::FindNode("B")->Get<Probe>()->EveryFrame([] { hooks.emplace_back("B stream"); });
  RunFrames();
  EXPECT_THAT(std::exchange(hooks, {}), ElementsAre("A create, linked", "A start", "A frame"));

  Scenes::FindNode("B")->SetActive(true);
  RunFrames();
  // B catches up on its creation and start before any OnFrame of that frame, and streams follow
  // the OnFrame hooks.
  EXPECT_THAT(hooks, ElementsAre("B create", "B start", "A frame", "B frame", "B stream"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndLeavesNothingDangling) {
  Node& node = Spawn(R"({"children": [{"name": "Child", "components": {"Probe": {}}}]})");
  const Ref<Probe> probe = node.GetInChildren<Probe>();
  Subject<> event;
  int calls = 0;
  event.Subscribe(*probe, [&] { ++calls; });
  probe->After(0.5f, [&] { ++calls; });
  const std::function<void()> late = probe->Guard([&] { ++calls; });

  node.Destroy();
  // The reference holds until the frame ends, then empties by itself.
  EXPECT_TRUE(probe);
  // Runs past the 0.5 seconds of the timer, which must have gone with its owner. The event and the
  // guarded call then try to reach the dead probe.
  RunSeconds(1);
  event.Emit();
  late();
  EXPECT_FALSE(probe);
  EXPECT_EQ(calls, 0);
  // No "start" appears, as the node was doomed before its first frame.
  EXPECT_THAT(hooks, ElementsAre("Child create", "Child destroy"));
}

TEST_F(SceneTest, ANodeTakenOutOfADoomedTreeGoesAllTheSame) {
  Node& parent = Node::Create("Parent");
  const Ref<Node> child = Node::Create("Child", &parent);
  parent.Destroy();
  // The child was doomed together with its parent, and leaving the tree does not rescue it.
  child->SetParent(nullptr, Keeping::WorldPose);
  RunFrames();
  EXPECT_FALSE(child);
}

TEST_F(SceneTest, FrameStreamsStopTheMomentThatTheirNodeDoes) {
  int calls = 0;
  Agent& hidden = Node::Create("Hidden").Add<Agent>();
  // OnFrame switches the node off before its stream gets its turn in the same frame.
  hidden.Frame = [&] { hidden.GetNode().SetActive(false); };
  hidden.EveryFrame([&] { ++calls; });
  Agent& doomed = Node::Create("Doomed").Add<Agent>();
  // The node lives on until the frame ends, yet its second stream must already be skipped.
  doomed.EveryLateFrame([&] { doomed.GetNode().Destroy(); });
  doomed.EveryLateFrame([&] { ++calls; });
  RunFrames();
  EXPECT_EQ(calls, 0);
}

TEST_F(SceneTest, WhatADestructionHookLeavesBehindDoesNotReachTheNextScene) {
  _resources.Write("Scenes/Empty.json", "{}");
  // The hook runs while the old scene is taken down, so the new node has to go with that scene.
  Node::Create("Crate").Add<Agent>().Destruction = [] { Node::Create("Splinters"); };
  Scenes::Load("Empty");
  RunFrames();
  EXPECT_FALSE(Scenes::FindNode("Splinters"));
}

TEST_F(SceneTest, ATemplateStatesOnlyWhatDiffersFromItsBase) {
  _resources.Write("Base.json",
                   R"({"components": {"Probe": {"number": 1, "temper": "Wild", "marks": ["Hand"]}},
      "children": [{"name": "Arm", "components": {"Probe": {}}, "children": [{"name": "Hand", "tag": "Old"}]}]})");
  // Children merge with the base by name: null removes Arm's probe, the path "Arm/Hand" reaches
  // the nested node, and Hat is new. Temper and marks are not mentioned and so come from the base.
  Node& node = Spawn(R"({"base": "Base", "components": {"Probe": {"number": 2}}, "children": [
      {"name": "Arm", "components": {"Probe": null}}, {"name": "Arm/Hand", "tag": "New"}, {"name": "Hat"}]})");

  const Probe& probe = *node.Get<Probe>();
  EXPECT_EQ(probe.Number, 2);
  EXPECT_EQ(probe.Temper, Mood::Wild);
  EXPECT_EQ(probe.Marks.at(0)->Tag(), "New");
  EXPECT_EQ(node.Children().size(), 2u);
  EXPECT_THAT(node.Find("Arm")->Components(), IsEmpty());
}

TEST_F(SceneTest, ACloneTakesLiveValuesAndPointsToItsOwnNodes) {
  Node& outside = Node::Create("Outside");
  Node& node = Spawn(R"({"components": {"Probe": {"marks": ["Inside"]}}, "children": [{"name": "Inside"}]})");
  node.Get<Probe>()->Number = 7;
  // One mark lies inside the cloned tree and one outside. The clone must point to its own copy of
  // the first and share the second.
  node.Get<Probe>()->Marks.emplace_back(outside);

  Node& clone = node.Clone();
  EXPECT_EQ(clone.Get<Probe>()->Number, 7);
  EXPECT_THAT(clone.Get<Probe>()->Marks, ElementsAre(clone.Find("Inside"), &outside));
}

TEST_F(SceneTest, AMalformedTemplateNamesItsFileAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"position": [1, 2]})", "Bad.json: position: expected a list of 3"},
      {R"({"children": [{"name": "A", "colour": 1}]})", "Bad.json: children[A].colour: no such field"},
      {R"({"components": {"Prob": {}}})", "Bad.json: components.Prob: no such component"},
      {R"({"components": {"Probe": {"number": "x"}}})", "components.Probe.number: expected a whole number"},
      {R"({"components": {"Probe": {"temper": "Sad"}}})", "Probe.temper: expected one of Calm, Wild"},
      {R"({"components": {"Probe": {"partner": "Z"}}})", "Probe.partner: there is no node \"Z\""},
      {R"({"base": "Bad"})", "Bad.json: base: the template inherits from itself"},
      {R"({"name": )", "Bad.json: "}};
  for (const auto& [json, message] : cases) {
    // The same name is loaded for each case, so a failed load must not be remembered.
    _resources.Write("Bad.json", json);
    EXPECT_THAT([] { Resources::Load<Template>("Bad"); },
                testing::ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

TEST_F(SceneTest, ResourcesStayBelowTheirRootAndAreUnloadedOnlyWhenUnused) {
  _resources.Write("Things/Thing.json", "{}");
  // Both paths lead to a file that exists, so the refusal comes from the form of the path.
  EXPECT_FALSE(Resources::Load<Template>("Things/../Things/Thing"));
  EXPECT_FALSE(Resources::Load<Template>((_resources.Path() / "Things/Thing").string()));

  // A weak pointer watches the template without keeping it in use; its instance does that until it
  // is destroyed.
  const std::weak_ptr<const Template> thing = Resources::Load<Template>("Things/Thing");
  Node& instance = thing.lock()->Instantiate();
  Resources::UnloadUnused();
  EXPECT_FALSE(thing.expired());
  instance.Destroy();
  RunFrames();
  Resources::UnloadUnused();
  EXPECT_TRUE(thing.expired());
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPose) {
  Node& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
  Node& child = Spawn(R"({"position": [0, 0, 3]})");

  child.SetParent(&parent, Keeping::LocalPose);
  // The scale turns 3 into 6, the quarter turn points it along x, and the parent's position adds
  // 1.
  EXPECT_TRUE(IsNear(child.Position(), {7, 0, 0}));
  child.SetParent(nullptr, Keeping::WorldPose);
  // With no parent, the world pose has to be written into the local values, scale and rotation
  // included.
  EXPECT_TRUE(IsNear(child.LocalPosition(), {7, 0, 0}));
  EXPECT_TRUE(IsNear(child.LocalScale(), Vec3(2)));
  EXPECT_TRUE(IsNear(ToEuler(child.Rotation()), {0, 90, 0}));
}

TEST_F(SceneTest, AKeptSingletonSurvivesLoadsAndItsDoubleRemovesItself) {
  _resources.Write("Scenes/One.json", R"({"children": [
      {"name": "Kept", "components": {"Manager": {"is_dont_destroy": true}}}, {"name": "Plain"}]})");
  _resources.Write("Scenes/Two.json", R"({"children": [{"name": "Extra"}]})");
  EXPECT_EQ(Manager::I(), nullptr);
  Scenes::Load("One");
  Scenes::LoadOnTop("Two");
  RunFrames();
  const Ref<Manager> first = Manager::I();
  const Ref<Node> plain = Scenes::FindNode("Plain");
  EXPECT_TRUE(Scenes::FindNode("Extra"));
  // Loading on top adds nodes without changing which scene is active.
  EXPECT_EQ(Scenes::ActiveName(), "One");

  // The scene brings a second Manager, which must give way to the kept one, while Plain and Extra
  // go with the old scenes.
  Scenes::Load("One");
  RunFrames();
  EXPECT_FALSE(plain);
  EXPECT_FALSE(Scenes::FindNode("Extra"));
  // An assertion, since the next line uses the reference.
  ASSERT_EQ(Manager::I(), first.Get());
  first->GetNode().Destroy();
  RunFrames();
  EXPECT_EQ(Manager::I(), nullptr);
}

}  // namespace
}  // namespace tumble
