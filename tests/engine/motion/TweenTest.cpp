/*
 * Moves and scales a node with tweens while the tests change the time scale, replace, kill or
 * orphan them. Completion callbacks share one counter, which shows both missing and doubled calls.
 * The last test samples a looping sequence on its way there and back.
 */
#include "engine/core/GameTime.h"
#include "engine/motion/Tween.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

class TweenTest : public EngineTest {
 protected:
  Node& _node = Node::Create("Moved");
  int _completions = 0;
  Action _count = [this] { ++_completions; };
};

TEST_F(TweenTest, AJumpArcsInScaledTimeAndCompletesOnce) {
  Tween::Jump(_node, {0, 0, 10}, 3, 1).SetEase(Ease::Linear).OnComplete(_count);
  RunSeconds(0.5f);
  GameTime::SetScale(0);
  RunSeconds(1);
  // Half of the linear jump is the top of the arc: height 3 and half of the 10 units forward. The
  // second at scale zero adds nothing.
  EXPECT_TRUE(IsNear(_node.Position(), {0, 3, 5}));
  GameTime::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(_node.Position(), Vec3(0, 0, 10));
  EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, TheNewestTweenOfAPropertyWinsAndNoDurationCompletesAtOnce) {
  Tween::Scale(_node, Vec3(9), 0.3f);
  RunFrames(3);
  // The first tween has run 0.1 of its 0.3 seconds when this one takes over the scale.
  Tween::Scale(_node, Vec3(2), 0.3f);
  RunSeconds(1);
  EXPECT_EQ(_node.LocalScale(), Vec3(2));

  Tween::ScaleX(_node, 5, 0).OnComplete(_count);
  // No frame has run since the call, so a zero duration must apply the end value at once, leaving
  // y and z alone. The callback attached afterwards still counts.
  EXPECT_EQ(_node.LocalScale(), Vec3(5, 2, 2));
  EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenNeverCompletes) {
  Node& doomed = Node::Create("Doomed");
  Tween::Move(doomed, AxisX, 1).OnComplete(_count);
  const Tween tween = Tween::Move(_node, {0, 0, 10}, 1).SetEase(Ease::Linear).OnComplete(_count);
  RunSeconds(0.5f);
  tween.Kill();
  doomed.Destroy();
  RunSeconds(1);
  // Killing leaves the node where it was, without a jump to either end.
  EXPECT_TRUE(IsNear(_node.Position(), {0, 0, 5}));
  EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, ASequenceWaitsForPlayAndRunsBackwardInAYoyo) {
  const Tween sequence = Tween::Sequence(_node, {Tween::Move(_node, {4, 0, 0}, 1).SetEase(Ease::Linear),
                                                 Tween::Move(_node, {4, 0, 4}, 1).SetEase(Ease::Linear)})
                             .SetLoops(Tween::Forever, LoopMode::Yoyo);
  // Neither the sequence nor the tweens inside it may start on their own.
  RunSeconds(1);
  EXPECT_EQ(_node.Position(), Vec3(0));

  sequence.Play();
  // The way out takes two seconds and turns at the fourth sample; the eighth is back at the start,
  // and the ninth shows the next round.
  const Vec3 everyHalfSecond[] = {{2, 0, 0}, {4, 0, 0}, {4, 0, 2}, {4, 0, 4}, {4, 0, 2},
                                  {4, 0, 0}, {2, 0, 0}, {0, 0, 0}, {2, 0, 0}};
  for (const Vec3 expected : everyHalfSecond) {
    RunSeconds(0.5f);
    EXPECT_TRUE(IsNear(_node.Position(), expected));
  }
}

}  // namespace
}  // namespace tumble
