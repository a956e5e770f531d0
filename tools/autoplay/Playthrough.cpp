/*
 * Plays the game in fixed simulated steps, with one finger that either steers a race or is lent to
 * the navigator. Boot and PlayRace are chains of waits: PlayUntil runs PlayFrame until a condition
 * on the game's state holds or the simulated patience runs out. The audits, the skin watch and the
 * camerawork look on after the step. Boot comes first, then PlayRace once for each race.
 */
#include "autoplay/Playthrough.h"

#include <algorithm>
#include <chrono>

#include "engine/core/GameTime.h"
#include "framework/Service.h"
#include "race/flow/InGameManager.h"
#include "race/racers/CharacterManager.h"
#include "services/PlayerRecord.h"

namespace tumble {
namespace {

// In simulated seconds.
constexpr float RacePatience = 300;
// Counted in frames, not by the clock: at 30 frames per second one wait may take 18000 of them,
// however long they last in real time.
constexpr float ScreenPatience = 600;

// False as well while there is no manager, so a wait may ask at any time.
bool IsRunIn(InGameState state) {
  const InGameManager* run = InGameManager::I();
  return run && run->CurrentInGameState().Value() == state;
}

}  // namespace

// The later members read _settings because the argument has been moved from. The seed and its
// complement give driver and navigator streams of their own. At 30 frames per second
// _framesPerLook is 3; below 10 the division yields 0, which max lifts to 1, since PlayFrame takes
// a remainder by it.
Playthrough::Playthrough(Application& game, PlaythroughSettings settings)
    : _game(game),
      _settings(std::move(settings)),
      _frameTime(1.0f / _settings.FramesPerSecond),
      _framesPerLook(std::max(1, _settings.FramesPerSecond / 10)),
      _driver(_settings.PlayStyle, RandomSource(_settings.Seed).Next()),
      _navigator(_settings.ScreenStyle.value_or(_settings.PlayStyle), RandomSource(~_settings.Seed).Next(),
                 _finger) {
  if (!_settings.Ledger.empty()) {
    _audit.emplace(*game.Services().Ads, _settings.Ledger);
    _ballAudit.emplace();
  }
  if (_settings.ShotsDirectory.empty()) return;
  _camerawork.emplace(game, _settings.ShotsDirectory);
  _navigator.PlanTour();
}

void Playthrough::Boot() {
  if (_settings.Level) {
    // Waits only until the player exists, so that the level is in the record before the wait for
    // the home screen.
    GetThrough([] { return Service::Player() != nullptr; });
    PlayerRecord().CurrentStageNum = *_settings.Level;
    SavePlayerRecord();
  }
  GetThrough([] { return IsRunIn(InGameState::Ready); });
}

RaceReport Playthrough::PlayRace() {
  GetThrough([] { return IsRunIn(InGameState::Playing); });
  // Stays tied to this race's manager and turns false once that is gone, which tells the next
  // scene from this one.
  const Ref<InGameManager> run = InGameManager::I();
  const double start = GameTime::Now();
  _handsOffUntil = start + _settings.LateSeconds;

  RaceReport report;
  report.Level = Service::Player()->CurrentStageNum();
  report.Stage = Service::Stage()->NowStageDTO ? Service::Stage()->NowStageDTO->Id : 0;
  // PlayUntil asks before the first frame and after each one, so the condition also collects the
  // times: 100 frames leave 101 entries, the first from the frame before.
  const bool isOver = PlayUntil(
      [&] {
        report.FrameMilliseconds.push_back(_lastFrameMilliseconds);
        return !run || IsRunIn(InGameState::Win) || IsRunIn(InGameState::Lose);
      },
      RacePatience);
  // The debug menu can leave a race undecided.
  if (!run) return PlayRace();

  report.Seconds = GameTime::Now() - start;
  // Has to be read before the wait below, which leaves the Win or Lose state behind.
  report.Result = !isOver ? "stuck" : IsRunIn(InGameState::Win) ? "win" : "lose";
  if (isOver) {
    // Ends right after the frame that brought up the new manager, so the last frame's time is that
    // of the reload. A stuck race skips this wait, which would throw.
    GetThrough([&] { return !run && IsRunIn(InGameState::Ready); });
    report.ReloadMilliseconds = _lastFrameMilliseconds;
  }
  report.Coins = Service::Player()->Coin();
  if (_ballAudit) report.BallFaults = _ballAudit->TakeFaults();
  report.SkinsShown = int(_skinWatch.Seen().size());
  return report;
}

void Playthrough::GetThrough(const std::function<bool()>& isDone) {
  if (!PlayUntil(isDone, ScreenPatience))
    throw std::runtime_error("stuck on the screen " + CurrentScreenName());
}

bool Playthrough::PlayUntil(const std::function<bool()>& isDone, float patience) {
  for (int frame = 0; !isDone(); ++frame) {
    if (frame * _frameTime >= patience) return false;
    PlayFrame();
    if (_game.Services().Process->IsQuitting()) throw std::runtime_error("the game ended in an error notice");
  }
  return true;
}

void Playthrough::PlayFrame() {
  const int lifts = _finger.LiftCount();
  UseFinger();
  // A new lift may have pressed a button, so the buttons are read before the step moves the game
  // on.
  if (_audit && _finger.LiftCount() != lifts) _audit->ReadButtons();

  const auto start = std::chrono::steady_clock::now();
  _game.Step(_frameTime);
  // An interval of 3 draws frames 3, 6 and 9; the test for 0 comes first because it guards the
  // remainder.
  const bool isDrawn = _settings.DrawInterval > 0 && ++_frameCount % _settings.DrawInterval == 0;
  if (isDrawn) {
    _game.Draw();
    _game.FinishDrawing();
  }
  _lastFrameMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  // A race shows only the worn skin, which the home screen before it shows too. Nothing is on the screen for
  // less than a tenth of a second, so a run that draws nothing looks that often.
  const bool isLooked = isDrawn || (_settings.DrawInterval == 0 && ++_undrawnCount % _framesPerLook == 0);
  if (isLooked && !IsRunIn(InGameState::Playing)) _skinWatch.Watch();

  if (_audit) _audit->CheckBalance();
  if (_ballAudit) _ballAudit->Watch();
  if (_camerawork) _camerawork->Watch(_frameTime);
}

void Playthrough::UseFinger() {
  if (!Finger::CanSteer()) {
    // Lets go of the stick first, so that the navigator starts with a free finger.
    _finger.Lift();
    _navigator.Act(_frameTime);
  } else if (GameTime::HasReached(_handsOffUntil)) {
    _finger.Steer(_driver.Steer(*CharacterManager::I()->GetPlayerPresenter()));
  }
}

}  // namespace tumble
