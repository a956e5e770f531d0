#pragma once

#include <string_view>

#include "ads/AdTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Owner.h"

namespace tumble {

class Button;

// The small steps that the home, result and skin screens have in common.

// The medium vibration with which most buttons answer.
void VibrateForTap();
// Each click of the button vibrates and then runs `action`, for as long as `owner` lives.
void OnTap(Button& button, Owner& owner, Action action);

// A parameter cut down to a whole number.
int WholeParam(std::string_view key);
// A word read as a colour code.
Color WordColor(std::string_view key);
// Stops at the ends of the range of a balance.
int MultiplyCoins(int coins, int multiplier);

// Asks for an interstitial without waiting for it, and reports it as `type` if it shows.
void RequestInterstitial(InterType type);
// Asks for a rewarded ad, and reports it as `type` if it shows. `onReward` is skipped once `owner` is gone.
void RequestReward(const Owner& owner, RewardType type, Action onReward);

}  // namespace tumble
