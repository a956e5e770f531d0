#include "ads/RaceInterstitial.h"

#include "engine/core/GameTime.h"
#include "framework/Service.h"

namespace tumble {

void ShowRaceInterstitial(InterType reason, Action onOver) {
  const bool isBehindAnotherAd = Service::Ad()->IsFullScreenAdUp() && GameTime::Scale() == 0;
  GameTime::SetScale(0);

  const auto onClosed = [onOver] {
    onOver();
    GameTime::SetScale(1);
  };
  // An ad that is already up sets the race going again itself, when it closes.
  const Action onFailed = isBehindAnotherAd ? onOver : onClosed;
  Service::Ad()->ShowFullScreenAd(onClosed, onFailed, [reason] {
    Service::Analytics()->SendInGameInter(Service::Player()->CurrentStageNum());
    Service::Analytics()->SendInterType(reason);
  });
}

}  // namespace tumble
