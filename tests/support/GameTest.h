#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/TempDirectory.h"
#include "support/DeviceRecord.h"
#include "support/ScopedVariable.h"

namespace tumble {

// The real game without a window, in simulated time, with a fresh data folder. A test changes `_options`,
// `_zone` or `_resources` as it needs, and then starts the game in one of three ways.
class GameTest : public testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 30;
  static constexpr float DefaultPatience = 60;

  GameTest();

  // Each first ends a running game as closing its window would. The data folder stays and the clock goes on.
  // Platform, engine and components, with an empty scene in place of the boot.
  void StartEmpty();
  // Up to the first frame of "Loading".
  void Start();
  // On through the boot, until "InGame" has had its first frame.
  [[nodiscard]] testing::AssertionResult Boot();
  void Stop();

  // Runs before every start, for a fixture that swaps in more fakes.
  virtual void SwapServices(Platform&) {}

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  // Fails after that many simulated seconds.
  [[nodiscard]] testing::AssertionResult RunUntil(const std::function<bool()>& condition,
                                                  float seconds = DefaultPatience);
  [[nodiscard]] testing::AssertionResult RunUntilScene(std::string_view name);

  // The first active T, once there is one; nothing when none comes.
  template <class T>
  T* RunUntilFound(float seconds = DefaultPatience) {
    return RunUntil([] { return Scenes::Find<T>() != nullptr; }, seconds) ? Scenes::Find<T>() : nullptr;
  }

  bool HasQuit() { return _game->Services().Process->IsQuitting(); }

  TempDirectory _dataDirectory;
  // Files written here are found before the shipped resources.
  TempDirectory _resources;
  // Outside the region in which the boot asks for consent.
  ScopedVariable _zone{"TZ", "Asia/Tokyo"};
  Options _options;
  DeviceRecord _device;
  std::optional<Application> _game;

 private:
  void Launch(std::string_view scene);

  std::optional<WallClock::Moment> _stoppedAt;
};

}  // namespace tumble
