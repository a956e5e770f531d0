/*
 * Wraps taps, number and colour lookups, coin arithmetic and ad requests in free functions that
 * keep no state and pass straight on to the services.
 */
#include "screens/ScreenActions.h"

#include "engine/ui/Button.h"
#include "framework/LQUtil.h"
#include "framework/LQVibrateManager.h"
#include "framework/Service.h"

namespace tumble {

void VibrateForTap() { LQVibrateManager::I()->PlayVibrate(VibrateType::Medium); }

void OnTap(Button& button, Owner& owner, Action action) {
  button.OnClick().Subscribe(owner, [action = std::move(action)] {
    VibrateForTap();
    action();
  });
}

int WholeParam(std::string_view key) { return Truncate(Service::Param()->GetParam(key)); }

Color WordColor(std::string_view key) { return LQUtil::GetColorFromCode(Service::Word()->GetWord(key)); }

// The product is formed in double because int could overflow: 2,000,000,000 × 2 is 4,000,000,000,
// past the int range, and is cut back to an int only afterwards.
int MultiplyCoins(int coins, int multiplier) { return Truncate(static_cast<double>(coins) * multiplier); }

void RequestInterstitial(InterType type) {
  Service::Ad()->ShowFullScreenAd({}, {}, [type] { Service::Analytics()->SendInterType(type); });
}

// Only the reward is tied to the owner. The report captures just the type, so it does not need the
// screen to be alive.
void RequestReward(const Owner& owner, RewardType type, Action onReward) {
  Service::Ad()->ShowRewardVideoAd(owner.Guard(std::move(onReward)), {},
                                   [type] { Service::Analytics()->SendRewardType(type); });
}

}  // namespace tumble
