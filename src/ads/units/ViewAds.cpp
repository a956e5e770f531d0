/*
 * Creates, shows and hides the ads that sit beside the game, by passing format and unit id to the
 * mediation. A unit that is switched off creates no view and refuses Show, so IsShow stays false
 * and Hide has nothing to do.
 */
#include "ads/units/ViewAds.h"

#include "framework/Service.h"
#include "platform/Platform.h"

namespace tumble {

void ViewAd::LoadAd(std::string adUnitId, AdPosition position) {
  if (!_isSwitchedOn) return;
  _adUnitId = std::move(adUnitId);
  Platform::Current().Ads->CreateView(_format, _adUnitId, position);
}

bool ViewAd::Show() {
  if (!_isSwitchedOn) return false;
  WillShow();
  Platform::Current().Ads->SetViewVisible(_format, _adUnitId, true);
  IsShow = true;
  return true;
}

void ViewAd::Hide() {
  if (!IsShow) return;
  Platform::Current().Ads->SetViewVisible(_format, _adUnitId, false);
  IsShow = false;
}

MAXBannerAd::MAXBannerAd()
    : ViewAd(AdFormat::Banner, Service::Param()->GetParam("max_banner_ad_enabled") == 1) {}

}  // namespace tumble
