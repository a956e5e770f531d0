#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "platform/desktop/TempDirectory.h"

namespace tumble {

// A windowless engine on a fixed step, with the shipped resources, those in tests/resources, and whatever
// files a test adds to them.
class EngineTest : public testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 30;

  EngineTest();

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // Puts the node that the JSON describes into the world.
  static Node& Spawn(std::string_view json, Node* parent = nullptr);

  TempDirectory _resources;
  Engine _engine;
};

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

}  // namespace tumble
