/*
 * Runs an idle timer and a periodic timer for each of two screens and requests an interstitial
 * when one is due. OnFrame steps the home set in the Ready state and the race set while playing; a
 * set that is not stepped keeps its times. The sets share all the logic and differ only in the
 * intervals, reasons and request function that OnCreate gives them.
 */
#include "ads/AutoAdManager.h"

#include "ads/RaceInterstitial.h"
#include "engine/core/GameTime.h"
#include "engine/core/Input.h"
#include "framework/LQPopupManager.h"
#include "framework/Service.h"
#include "race/flow/InGameManager.h"

namespace tumble {
namespace {

constexpr float CountdownTime = 5;

void ShowHomeInterstitial(InterType reason, Action onOver) {
  // The same callback serves success and failure, so it runs either way. The reason is reported
  // only once an ad will show, so refused requests leave no event.
  Service::Ad()->ShowFullScreenAd(onOver, onOver, [reason] { Service::Analytics()->SendInterType(reason); });
}

}  // namespace

void AutoAdManager::Timers::Reset() {
  // A pending Countdown is left running; only the flag and the two times are cleared.
  IsCountDown = false;
  AutoTimer = 0;
  LeaveTimer = 0;
}

void AutoAdManager::OnCreate() {
  LQSingletonComponent::OnCreate();
  const ParameterService& params = *Service::Param();

  _home.Request = &ShowHomeInterstitial;
  _home.LeaveReason = InterType::HomeLeave;
  _home.AutoReason = InterType::HomeTimer;
  _home.LeaveInterval = params.GetParam("home_leave_ad_interval");
  _home.AutoInterval = params.GetParam("home_auto_ad_interval");

  _inGame.Request = &ShowRaceInterstitial;
  _inGame.LeaveReason = InterType::InGameLeave;
  _inGame.AutoReason = InterType::InGameTimer;
  _inGame.LeaveInterval = params.GetParam("ingame_leave_ad_interval");
  _inGame.AutoInterval = params.GetParam("ingame_auto_ad_interval");
}

void AutoAdManager::OnFrame() {
  const InGameState state = InGameManager::I()->CurrentInGameState().Value();
  if (state == InGameState::Ready) Step(_home);
  if (state == InGameState::Playing) Step(_inGame);
}

void AutoAdManager::Step(Timers& timers) {
  if (Input::IsPointerHeld()) timers.LeaveTimer = 0;
  timers.LeaveTimer += GameTime::Delta();
  if (timers.LeaveTimer >= timers.LeaveInterval) {
    // This also sets the periodic timer back, so an idle request puts off the next countdown.
    timers.Reset();
    timers.Request(timers.LeaveReason, {});
  }

  if (!timers.IsCountDown) timers.AutoTimer += GameTime::Delta();
  // Due early by the length of the countdown: with an interval of 60, the overlay appears at 55
  // and the request follows at 60.
  const bool isDue = timers.AutoTimer >= timers.AutoInterval - CountdownTime;
  // The flag alone is not enough, since a reset from outside clears it while the countdown is
  // still pending.
  if (isDue && !timers.IsCountDown && !timers.Countdown.IsActive()) StartCountdown(timers);
}

void AutoAdManager::StartCountdown(Timers& timers) {
  timers.Reset();
  timers.IsCountDown = true;
  LQPopupManager::I()->CreateAdTimer();
  timers.Countdown = After(CountdownTime, [this, &timers] {
    // IsCountDown stays set until the request is over, which holds the periodic timer still while
    // an ad is up.
    timers.Request(timers.AutoReason, Guard([&timers] { timers.Reset(); }));
    LQPopupManager::I()->DestroyAdTimer();
  });
}

}  // namespace tumble
