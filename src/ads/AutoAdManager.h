#pragma once

#include "ads/AdTypes.h"
#include "engine/core/Action.h"
#include "framework/LQSingletonComponent.h"

namespace tumble {

// Asks for interstitials by itself, on the home screen and in a race: when the screen has not been touched
// for a while, and periodically after a countdown. The ad service's pacing decides whether one is shown.
class AutoAdManager : public LQSingletonComponent<AutoAdManager> {
 public:
  void ResetReadyTimer() { _home.Reset(); }
  void ResetPlayTimer() { _inGame.Reset(); }

  // The pending countdowns, for the run flow to cancel.
  const Subscription& HomeAutoAdStream() const { return _home.Countdown; }
  const Subscription& InGameAutoAdStream() const { return _inGame.Countdown; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  // The home screen and the race each have their own.
  struct Timers {
    void Reset();

    void (*Request)(InterType reason, Action onOver) = nullptr;
    InterType LeaveReason{};
    InterType AutoReason{};
    float LeaveInterval = 0;
    float AutoInterval = 0;

    float LeaveTimer = 0;
    float AutoTimer = 0;
    bool IsCountDown = false;
    Subscription Countdown;
  };

  void Step(Timers& timers);
  void StartCountdown(Timers& timers);

  Timers _home;
  Timers _inGame;
};

}  // namespace tumble
