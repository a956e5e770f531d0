#pragma once

#include "ads/AdTypes.h"
#include "ads/units/LQAbstractAd.h"
#include "platform/AdMediation.h"

namespace tumble {

// An ad that takes the whole screen. From LoadAd on, the unit keeps one ad loaded or loading.
class FullScreenAd : public LQAbstractAd {
 public:
  void LoadAd(std::string adUnitId);
  // False, with no hook run, when no ad is ready.
  bool Show() override;
  // Only the player closes such an ad.
  void Hide() override {}

 protected:
  FullScreenAd(AdFormat format, AdsType type) : _format(format), _type(type) {}

  bool IsReady() const;
  void Load();
  virtual void OnEvent(AdEvent event);

 private:
  void LoadAfterBackOff();

  AdFormat _format;
  AdsType _type;
  AdMediation::Listening _listening;
  int _retryAttempt = 0;  // load failures in a row
};

class MAXInterstitialAd : public FullScreenAd {
 public:
  MAXInterstitialAd() : FullScreenAd(AdFormat::Interstitial, AdsType::Interstitial) {}

  void LoadInterstitial() { Load(); }

 private:
  void OnEvent(AdEvent event) override;
};

// The rewarded ad.
class MAXVideoAd : public FullScreenAd {
 public:
  MAXVideoAd() : FullScreenAd(AdFormat::Rewarded, AdsType::Reward) {}

  void LoadRewardedAd() { Load(); }
  bool IsRewardReady() const { return IsReady(); }
  bool Show() override;

 private:
  void OnEvent(AdEvent event) override;
};

}  // namespace tumble
