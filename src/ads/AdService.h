#pragma once

#include "ads/AdTypes.h"
#include "ads/units/FullScreenAds.h"
#include "ads/units/ViewAds.h"

namespace tumble {

// The one way to ads. It paces interstitials, and keeps the game silent while a full-screen ad is up.
//
// A request that is refused (by pacing, for want of an ad, or because another ad is up) runs `onFailed`
// before it returns; one that is accepted runs `onWillShow` before it returns, and `onFailed` later if the ad
// cannot be displayed. Callbacks outlive scenes, so wrap them in Guard.
class AdService : public Owner {
 public:
  void LoadAdOnBoot();

  // The pacing test for interstitials. Each call draws its chance anew.
  bool CanShowFullScreenAd() const;
  // `onSuccess` runs when the interstitial has been closed.
  void ShowFullScreenAd(Action onSuccess, Action onFailed, Action onWillShow = {});
  // `callback` runs however the request ends.
  void ShowFullScreenAd(const Action& callback) { ShowFullScreenAd(callback, callback); }

  bool IsRewardReady() const;
  // `onSuccess` runs when the reward is earned, and nothing else may grant it. `onClosedWithoutReward` runs
  // when the ad closes before that; a mediation that reports rewards late may still bring `onSuccess`
  // afterwards.
  void ShowRewardVideoAd(Action onSuccess, Action onFailed = {}, Action onWillShow = {},
                         Action onClosedWithoutReward = {});

  // From will-show until the ad is closed or fails to display.
  bool IsFullScreenAdUp() const { return _isFullScreenAdUp; }

  // Does nothing before the mediation is initialised. A banner reports no failure, so `onFailed` never runs.
  void ShowBannerBottom(const Action& onFailed = {});
  void HideBannerBottom() { MAXBannerAdInstance.Hide(); }
  void ShowRectangleBanner() { MAXRectangleBannerAdInstance.Show(); }
  void HideRectangleBanner() { MAXRectangleBannerAdInstance.Hide(); }

  MAXInterstitialAd MAXInterStitialAdInstance;
  MAXBannerAd MAXBannerAdInstance;
  MAXRectangleBannerAd MAXRectangleBannerAdInstance;
  MAXVideoAd MAXVideoAdInstace;
  bool IsMaxInitialized = false;

 private:
  void OnMediationInitialized();
  void BeginFullScreenAd();
  void EndFullScreenAd();
  void RestoreVolumesUnlessAdIsUp() const;

  // The result time-out of the latest rewarded request. It is never cancelled: an earlier request's time-out
  // runs on beside it.
  Subscription _timeoutDisposable;
  bool _isFullScreenAdUp = false;
};

}  // namespace tumble
