#pragma once

#include "ads/AdTypes.h"
#include "engine/core/Action.h"

namespace tumble {

// Asks for an interstitial in the middle of a race, which stands still until the ad has closed or failed.
void ShowRaceInterstitial(InterType reason, Action onOver = {});

}  // namespace tumble
