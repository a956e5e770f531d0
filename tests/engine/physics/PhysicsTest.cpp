/*
 * Moves a character controller against solid boxes, a ramp and triggers, then compares where it
 * ends or which contacts were reported. Watch turns trigger events into short texts, "who" first
 * and the tag of the other collider second, so one list shows order, direction and duplicates.
 */
#include <gmock/gmock.h>

#include "engine/physics/CharacterController.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
 protected:
  // The node owns the subscription. It needs a collider, and a CharacterController counts as one.
  void Watch(Node& node, std::string who) {
    node.Get<Collider>()->OnTriggerEnter().Subscribe(
        node, [this, who](Collider& other) { _contacts.push_back(who + " " + other.Tag()); });
  }

  Node& _walker = Spawn(R"({"tag": "Body", "components": {"CharacterController": {"step_height": 0.4}}})");
  CharacterController& _controller = *_walker.Get<CharacterController>();
  std::vector<std::string> _contacts;
};

TEST_F(PhysicsTest, AControllerClimbsWhatIsLowAndSlidesAlongWhatIsHigh) {
  Spawn(R"({"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [20, 1, 20]}}})");
  struct Case {
    const char* Obstacle;
    Vec3 Ends;
  };
  // One move of (1, -1, 4) meets four obstacles. The low box has its top at 0.3, under the step
  // height of 0.4, so it is climbed. The wall's face at 2.95 stops the body 0.5 short at 2.45, yet
  // x still reaches 1. A trigger blocks nothing. The ramp rises 1 in 2, so z = 4 is 2 along it and
  // 1 up.
  const Case cases[] = {
      {R"({"components": {"BoxCollider": {"center": [0, 0, 4], "size": [9, 0.6, 4]}}})", {1, 0.3f, 4}},
      {R"({"components": {"BoxCollider": {"center": [0, 0, 3], "size": [9, 4, 0.1]}}})", {1, 0, 2.45f}},
      {R"({"components": {"BoxCollider": {"center": [0, 0, 3], "size": 4, "is_trigger": true}}})", {1, 0, 4}},
      {R"({"position": [0, 0, 2], "rotation": [-26.565, 0, 0],
           "components": {"BoxCollider": {"center": [0, -0.5, 3], "size": [9, 1, 6]}}})",
       {1, 1, 4}}};
  for (const auto& [obstacle, ends] : cases) {
    Node& node = Spawn(obstacle);
    _walker.SetPosition(Vec3(0));
    _controller.Move({1, -1, 4});
    EXPECT_TRUE(IsNear(_walker.Position(), ends)) << obstacle;
    EXPECT_TRUE(_controller.IsGrounded()) << obstacle;
    // Clears the way for the next obstacle, as the walker starts again from the origin.
    node.SetActive(false);
  }
  // With the ramp gone, the walker drops from 1 to 0.5, still above the floor.
  _controller.Move({0, -0.5f, 0});
  EXPECT_FALSE(_controller.IsGrounded());
}

TEST_F(PhysicsTest, ATriggerReportsOnceWhenTheBodyIsPlacedInItOrItAppearsAroundTheBody) {
  Watch(_walker, "body");
  Node& gate = Spawn(R"({"tag": "Gate", "position": [0, 1, 5], "rotation": [0, 30, 0],
                         "components": {"BoxCollider": {"is_trigger": true}}})");
  RunFrames();
  _walker.SetPosition({0, 0, 4.2f});
  // Staying inside for further frames must not report again.
  RunFrames(3);
  EXPECT_THAT(_contacts, ElementsAre("body Gate"));

  // Switching the gate off ends the contact, so its return counts as a new entry.
  gate.SetActive(false);
  RunFrames();
  gate.SetActive(true);
  RunFrames(3);
  EXPECT_THAT(_contacts, ElementsAre("body Gate", "body Gate"));
}

TEST_F(PhysicsTest, ACarriedSphereFollowsItsScaleAndReportsApartFromTheBody) {
  Node& ball = Spawn(R"({"tag": "Ball", "position": [0, 1, 3], "scale": 0,
                         "components": {"SphereCollider": {"is_trigger": true}}})",
                     &_walker);
  Node& gate =
      Spawn(R"({"tag": "Gate", "position": [0, 1, 4], "components": {"BoxCollider": {"is_trigger": true}}})");
  Spawn(
      R"({"tag": "Crate", "position": [1.1, 1, 4.4], "rotation": [0, 45, 0], "components": {"BoxCollider": {}}})");
  Watch(_walker, "body");
  Watch(ball, "ball");
  Watch(gate, "gate");
  RunFrames();
  // At scale zero the ball touches nothing. The crate is not a trigger, but the gate reports it.
  // Emptying the list here leaves the next check with new contacts alone.
  EXPECT_THAT(std::exchange(_contacts, {}), ElementsAre("gate Crate"));
  ball.SetLocalScale(Vec3(1.2f));
  RunFrames();
  // Both triggers report each other, while the walker that carries the ball stays silent.
  EXPECT_THAT(_contacts, ElementsAre("ball Gate", "gate Ball"));
}

}  // namespace
}  // namespace tumble
