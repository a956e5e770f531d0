/*
 * Plays a small two-layer controller on a figure with an arm and a leg and reads the resulting
 * poses. Walk loops over one second, Hop lasts half a second and leads back to Walk, and Wave lies
 * in an upper layer that starts without weight.
 */
#include "engine/motion/Animator.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  // Keyed positions add to the rest pose: the arm rests at y = 1 and keeps that height throughout.
  // The figure has no "Tail", so a track without a node must not stop the others.
  Node& _figure = Spawn(R"({"children": [{"name": "Arm", "position": [0, 1, 0]}, {"name": "Leg"}],
    "components": {"Animator": {"controller": {"layers": [
      {"entry": "Walk", "states": {
        "Walk": {"loop": true, "speed_parameter": "Haste", "tracks": {
          "Arm": {"position": [[0, [0, 0, 0]], [1, [0, 0, 1]]]}, "Leg": {"position": [2, 0, 0]}, "Tail": {"scale": 2}}},
        "Hop": {"duration": 0.5, "next": "Walk", "root_motion": [[0, 0], [1, [0, 0, 3]]]}}},
      {"weight": 0, "entry": "Wave", "states": {"Wave": {"tracks": {"Arm": {"position": [4, 0, 0]}}}}}]}}}})");
  Animator& _animator = *_figure.Get<Animator>();
  Node& _arm = *_figure.Find("Arm");
  Node& _leg = *_figure.Find("Leg");
};

TEST_F(AnimatorTest, PlayingTheCurrentStateRestartsItOnlyWhenATimeIsGiven) {
  EXPECT_TRUE(IsNear(_leg.LocalPosition(), {2, 0, 0})) << "the entry state shows from the start";
  _animator.SetFloat("Haste", 2.5f);
  RunSeconds(0.5f);
  _animator.Play("Walk");
  // 0.5 seconds at speed 2.5 give 1.25 rounds, so the arm is a quarter into the second one.
  EXPECT_NEAR(_animator.CurrentState(0).NormalizedTime, 1.25f, 1e-3);
  EXPECT_TRUE(IsNear(_arm.LocalPosition(), {0, 1, 0.25f}));

  // With the speed at zero, the next frame shows the requested time without moving past it.
  _animator.Speed = 0;
  _animator.Play("Walk", Animator::AnyLayer, 0.75f);
  RunFrames();
  EXPECT_TRUE(IsNear(_arm.LocalPosition(), {0, 1, 0.75f}));
}

TEST_F(AnimatorTest, AnUpperLayerOverridesOnlyWhatItKeys) {
  _animator.SetLayerWeight(1, 0.5f);
  RunSeconds(0.5f);
  // Halfway between Walk's (0, 1, 0.5) and Wave's (4, 1, 0).
  EXPECT_TRUE(IsNear(_arm.LocalPosition(), {2, 1, 0.25f}));
  EXPECT_TRUE(IsNear(_leg.LocalPosition(), {2, 0, 0}));
}

TEST_F(AnimatorTest, ACrossFadeBlendsIntoAStateThatMovesTheRootAndLeadsOn) {
  _animator.ApplyRootMotion = true;
  _animator.CrossFade("Hop", 0.4f);
  RunSeconds(0.2f);
  EXPECT_EQ(_animator.CurrentState(0).Name, "Hop");
  // Hop does not key the leg, so half the fade leaves it midway between 2 and its rest at 0.
  EXPECT_TRUE(IsNear(_leg.LocalPosition(), {1, 0, 0}));
  RunSeconds(0.5f);
  EXPECT_EQ(_animator.CurrentState(0).Name, "Walk");
  // The hop's root motion counts in full, even during the fade.
  EXPECT_TRUE(IsNear(_figure.Position(), {0, 0, 3}));
}

}  // namespace
}  // namespace tumble
