/*
 * Gives tests an engine with a fixed seed that moves only when they step it, in whole frames of
 * 1/30 s.
 */
#include "support/EngineTest.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/desktop/PackageDirectory.h"

namespace tumble {

EngineTest::EngineTest() : _engine({.ResourceRoot = PackageDirectory() / "resources", .Seed = 1}) {
  Resources::AddRoot(TUMBLE_TEST_RESOURCES);
  Resources::AddRoot(_resources.Path());
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) _engine.Step(FrameTime);
}

// Rounds to the nearest frame: 0.5 s is 15 frames, while 0.01 s is 0.3 of a frame and runs none.
void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

Node& EngineTest::Spawn(std::string_view json, Node* parent) {
  return Template::FromData(Data::Parse(json, "test"))->Instantiate(parent);
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
  // The tolerance bounds the straight-line distance, not each axis: 0.001 off on all three axes is
  // about 0.0017 and fails the default. A NaN fails too.
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x,
                                                    actual.y, actual.z, expected.x, expected.y, expected.z);
}

}  // namespace tumble
