/*
 * Runs the game in simulated time and lets a test stop and restart it. Every start goes through
 * Launch, which ends the old game, builds a new one, sets its clock, swaps in the fakes and runs
 * one frame. The data folder and `_stoppedAt` belong to the fixture, so they carry over from one
 * game to the next.
 */
#include "support/GameTest.h"

#include <cmath>

#include "engine/scene/Resources.h"
#include "framework/Globals.h"

namespace tumble {
namespace {

int FramesIn(float seconds, float frameTime) { return static_cast<int>(std::lround(seconds / frameTime)); }

}  // namespace

GameTest::GameTest() {
  _options.Desktop.DataDirectory = _dataDirectory.Path();
  _options.Desktop.IsSimulated = true;
  // Whatever the build's defaults are, a test talks only to the built-in server.
  _options.Desktop.Game.ContentUrl.clear();
  _options.Desktop.Game.PolicyUrl.clear();
  _options.Seed = 1;
}

void GameTest::StartEmpty() {
  _resources.Write("Scenes/Empty.json", "{}");
  Launch("Empty");
}

void GameTest::Start() { Launch(GlobalSceneName::Loading); }

testing::AssertionResult GameTest::Boot() {
  Start();
  return RunUntilScene(GlobalSceneName::InGame);
}

void GameTest::Launch(std::string_view scene) {
  // Must come before emplace, which would destroy the old game without sending it to the
  // background or noting its time.
  Stop();
  Platform& platform = _game.emplace(_options).Services();
  // The new game has a clock of its own. If the last one stopped at 90 s and this one reads 0 s,
  // it is advanced by 90 s.
  if (_stoppedAt)
    platform.Clock->Advance(std::chrono::duration<float>(*_stoppedAt - platform.Clock->Now()).count());
  // The fakes go in before Start, so the boot already uses them. SwapServices comes second and can
  // replace the recorders as well.
  _device.Install(platform);
  SwapServices(platform);

  _game->Start(scene);
  Resources::AddRoot(_resources.Path());
  RunFrames();
}

void GameTest::Stop() {
  if (!_game) return;
  _game->SetInBackground(true);
  // The clock belongs to the game, so it is read before the reset.
  _stoppedAt = _game->Services().Clock->Now();
  _game.reset();
}

void GameTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) _game->Step(FrameTime);
}

void GameTest::RunSeconds(float seconds) { RunFrames(FramesIn(seconds, FrameTime)); }

testing::AssertionResult GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first frame and again after the last: 60 s allows 1800
  // frames and 1801 checks. If it holds at the start, no frame runs.
  for (int framesLeft = FramesIn(seconds, FrameTime); !condition(); --framesLeft) {
    if (framesLeft == 0) {
      return testing::AssertionFailure()
             << "still waiting after " << seconds << " s, in the scene " << Scenes::ActiveName();
    }
    RunFrames();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult GameTest::RunUntilScene(std::string_view name) {
  const auto result = RunUntil([name] { return Scenes::ActiveName() == name; });
  if (result) RunFrames();
  return result;
}

}  // namespace tumble
