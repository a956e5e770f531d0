/*
 * Drives one camera node from two virtual cameras that follow the same hero, and checks where it
 * stands as they take over from each other. "Far" is live first; "Close" has the higher priority
 * but waits inactive.
 */
#include "engine/motion/CameraDirector.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

using CameraDirectorTest = EngineTest;

TEST_F(CameraDirectorTest, FollowsTheLiveCameraAndBlendsToOneOfHigherPriority) {
  Node& rig = Spawn(R"({"children": [
    {"name": "Hero", "position": [1, 0, 0]},
    {"name": "Eye", "components": {"CameraDirector": {}}},
    {"name": "Close", "active": false, "components": {"VirtualCamera": {
      "priority": 2, "blend_time": 1, "follow": "Hero", "look_at": "Hero", "follow_offset": [0, 0, -1]}}},
    {"name": "Far", "components": {"VirtualCamera": {
      "priority": 1, "damping": 0.3, "follow": "Hero", "look_at": "Hero", "follow_offset": [0, 5, -5]}}}]})");
  const Node& eye = *rig.Find("Eye");
  RunFrames();
  // The first frame places the eye without damping. It stands 5 above and 5 behind the hero, hence
  // the pitch of 45 degrees.
  EXPECT_TRUE(IsNear(eye.Position(), {1, 5, -5}));
  EXPECT_TRUE(IsNear(ToEuler(eye.Rotation()), {45, 0, 0}));

  rig.Find("Hero")->SetPosition({3, 0, 0});
  RunFrames();
  EXPECT_LT(eye.Position().x, 2) << "it trails behind";
  RunSeconds(2);
  rig.Find("Close")->SetActive(true);
  RunSeconds(0.5f);
  // Half of the one-second blend lies midway between (3, 5, -5) and (3, 0, -1).
  EXPECT_TRUE(IsNear(eye.Position(), {3, 2.5f, -3}));
  RunSeconds(1);
  EXPECT_TRUE(IsNear(eye.Position(), {3, 0, -1}));

  rig.Find("Far")->Get<VirtualCamera>()->BlendTime = 1;
  // The settings of the camera being blended to decide. The two stand about 6.4 apart, more than
  // the reach of 5, so the blend time is ignored.
  rig.Find("Far")->Get<VirtualCamera>()->BlendReach = 5;
  rig.Find("Close")->SetActive(false);
  RunFrames();
  EXPECT_TRUE(IsNear(eye.Position(), {3, 5, -5})) << "out of reach, it cuts";
}

}  // namespace
}  // namespace tumble
