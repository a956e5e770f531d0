#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "autoplay/BallAudit.h"
#include "autoplay/Camerawork.h"
#include "autoplay/CoinAudit.h"
#include "autoplay/Driver.h"
#include "autoplay/Navigator.h"
#include "autoplay/SkinWatch.h"

namespace tumble {

struct PlaythroughSettings {
  Style PlayStyle = Style::Good;
  // For everything but the race, where it is not the same.
  std::optional<Style> ScreenStyle;
  uint64_t Seed = 0;
  // Replaces the saved level before the first race.
  std::optional<int> Level;
  int FramesPerSecond = 30;
  // Hands off for this long after each start.
  float LateSeconds = 0;
  // Has the balance and the balls audited, and the payments written here.
  std::filesystem::path Ledger;
  // These two need the application's window. With an interval of 0 no frame is drawn, with 1 every frame.
  int DrawInterval = 0;
  std::filesystem::path ShotsDirectory;
};

struct RaceReport {
  int Level = 0;
  int Stage = 0;
  // "win", "lose" or "stuck".
  std::string Result;
  // Game time from the start to the decision.
  double Seconds = 0;
  int Coins = 0;
  // Real time, of each frame of the race and of the one that loaded the next.
  std::vector<double> FrameMilliseconds;
  double ReloadMilliseconds = 0;
  // When audited: the frames in which a ball hung over nothing or stood in the scenery.
  std::optional<int64_t> BallFaults;
  // How many skins have been on the screen since the start, in the frames that were drawn, or in all of them
  // when none is.
  int SkinsShown = 0;
};

// A started game, played by a simulated person in simulated time. Whatever cannot be got past throws, except
// for a race, which is reported as stuck.
class Playthrough {
 public:
  Playthrough(Application& game, PlaythroughSettings settings);

  // Through the boot and its consent screens, to the home screen.
  void Boot();
  // From the home screen through a race and its result screens, to the next home screen.
  RaceReport PlayRace();

 private:
  // False when the patience runs out first.
  bool PlayUntil(const std::function<bool()>& isDone, float patience);
  void GetThrough(const std::function<bool()>& isDone);
  void PlayFrame();
  void UseFinger();

  Application& _game;
  PlaythroughSettings _settings;
  float _frameTime;
  int _framesPerLook;
  Finger _finger;
  Driver _driver;
  Navigator _navigator;
  std::optional<Camerawork> _camerawork;
  std::optional<CoinAudit> _audit;
  std::optional<BallAudit> _ballAudit;
  SkinWatch _skinWatch;
  int64_t _frameCount = 0;
  int64_t _undrawnCount = 0;
  double _handsOffUntil = 0;
  double _lastFrameMilliseconds = 0;
};

}  // namespace tumble
