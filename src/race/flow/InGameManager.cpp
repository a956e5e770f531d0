/*
 * Drives a run through its states: setting one stores it for observers and then runs its action.
 * Playing starts the clock and clears the home screen's ad timers, while the states that end the
 * race stop the ad countdown. The order must be set before Playing, since the start report uses
 * its id.
 */
#include "race/flow/InGameManager.h"

#include "ads/AutoAdManager.h"
#include "engine/core/MessageBroker.h"
#include "engine/ui/Joystick.h"
#include "framework/Globals.h"
#include "framework/LQPopupManager.h"
#include "framework/Service.h"
#include "services/PlayerRecord.h"

namespace tumble {
namespace {

// The winner has the picture to itself for this long before the result screen comes.
constexpr float ResultDelay = 1;

}  // namespace

void InGameManager::Describe(Fields& fields) {
  LQSingletonComponent::Describe(fields);
  fields("joy_stick", _joyStick);
}

void InGameManager::OnCreate() {
  LQSingletonComponent::OnCreate();
  _currentInGameState.Subscribe(
      *this, [this](InGameState state) { _joyStick->GetNode().SetActive(state == InGameState::Playing); });
}

// GoalGimmick only stops the countdown; the closing message waits for the Win or Lose that
// follows.
void InGameManager::SetInGameState(InGameState state) {
  _currentInGameState.Set(state);
  switch (state) {
    case InGameState::Ready: break;
    case InGameState::Playing: StartAction(); break;
    case InGameState::Win: ClearAction(); break;
    case InGameState::Lose: LoseAction(); break;
    case InGameState::GoalGimmick: CancelRaceCountdown(); break;
  }
}

void InGameManager::StartAction() {
  AutoAdManager::I()->ResetReadyTimer();
  AutoAdManager::I()->ResetPlayTimer();
  LQPopupManager::I()->HideWallet();
  AutoAdManager::I()->HomeAutoAdStream().Dispose();
  LQPopupManager::I()->DestroyAdTimer();
  Service::Stage()->SetStartTime();

  // A level's start is reported once, not on every retry.
  if (_order.Id == PlayerRecord().LastSendStartOrderId) return;
  // Only the last reported id is compared, so playing levels 4, 5 and 4 reports three starts.
  Service::Player()->SetLastSendStartOrderId(_order.Id);
  Service::Analytics()->SendStartEvent(_order.Id);
}

// The play time is taken at once, so the delay before the message is not counted.
void InGameManager::ClearAction() {
  CancelRaceCountdown();
  Service::Stage()->SetPlayTime();
  PublishLater(GlobalEventName::Clear);
}

void InGameManager::LoseAction() {
  CancelRaceCountdown();
  PublishLater(GlobalEventName::GameOver);
}

// A win after GoalGimmick runs this a second time, so it has to bear repeating.
void InGameManager::CancelRaceCountdown() {
  AutoAdManager::I()->InGameAutoAdStream().Dispose();
  LQPopupManager::I()->DestroyAdTimer();
}

// The callback keeps only a view, so the topic's text must outlive the delay.
void InGameManager::PublishLater(std::string_view topic) {
  After(ResultDelay, [topic] { MessageBroker::Publish(topic); });
}

}  // namespace tumble
