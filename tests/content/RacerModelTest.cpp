/*
 * Checks that the racer models fit the animation and material code that addresses their parts by
 * name. Each test starts an engine without the game's boot, instantiates a template and reads its
 * nodes after playing a state, letting time pass or setting a material.
 */
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "framework/BaseAnimator.h"
#include "platform/desktop/PackageDirectory.h"
#include "support/GameTest.h"

namespace tumble {
namespace {

class RacerModelTest : public GameTest {
 protected:
  void SetUp() override { StartEmpty(); }

  static Node& Make(const std::string& path) { return Resources::Load<Template>(path)->Instantiate(); }
};

// An animator passes over unknown states and nodes in silence, so a slip in a name would just freeze a limb.
TEST_F(RacerModelTest, EverySkinHasEveryStateAndEveryAnimatedNode) {
  const auto controller = Resources::Load<AnimatorController>("Models/Racer/Racer");
  for (const auto& file :
       std::filesystem::directory_iterator(PackageDirectory() / "resources/BuildIn/Prefabs/Skin")) {
    SCOPED_TRACE(file.path());
    Node& skin = Make("BuildIn/Prefabs/Skin/" + file.path().stem().string());
    ASSERT_TRUE(skin.Get<Animator>() && skin.Get<BaseAnimator>());
    for (const auto& channel : controller->Channels)
      EXPECT_TRUE(skin.Find(channel.NodePath)) << channel.NodePath;

    Animator& animator = *skin.Get<Animator>();
    for (const char* state : {"Run", "Skate1", "Skate2", "Skate3", "Skate4", "FallDown", "Gondora", "Goal",
                              "SkiJump1", "SkiJump2", "Kick", "Circus", "Vault", "Joy", "Idle"}) {
      animator.Play(state);
      EXPECT_EQ(animator.CurrentState(0).Name, state);
    }
    // The loop played states by name without naming "Push", yet the second layer must show it.
    EXPECT_EQ(animator.CurrentState(1).Name, "Push");
  }
}

TEST_F(RacerModelTest, TheKickingFootArrivesWhenTheBallSetsOff) {
  constexpr float BallSurface = 0.6f;
  Node& racer = Make("BuildIn/Prefabs/Skin/Default");
  // The sole lies 0.36 below the leg's origin. The 1 as fourth component makes the matrix apply
  // its translation too.
  const auto soleZ = [&racer] { return (racer.Find("LegR")->WorldMatrix() * Vec4(0, -0.36f, 0, 1)).z; };
  racer.Get<Animator>()->ApplyRootMotion = true;
  racer.Get<Animator>()->Play("Kick");

  // After 1.4 seconds the foot must still be behind zero, and 0.1 seconds later between 0.45 and
  // 0.75, so a shift in the clip's timing fails one of the two checks.
  RunSeconds(1.4f);
  EXPECT_LT(soleZ(), 0);
  RunSeconds(0.1f);
  EXPECT_NEAR(soleZ(), BallSurface, 0.15f);
}

TEST_F(RacerModelTest, ALaneMaterialOnTheBodyDressesTheWholeRival) {
  Node& rival = Make("Models/Racer/Npc");
  const auto lane = std::make_shared<const Material>();
  rival.Find("Body")->Get<MeshRenderer>()->SetMaterial(lane);
  for (const MeshRenderer* part : rival.GetAllInChildren<MeshRenderer>())
    EXPECT_EQ(part->GetMaterial(), lane);
}

}  // namespace
}  // namespace tumble
