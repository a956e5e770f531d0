#include "ads/units/FullScreenAds.h"

#include <algorithm>

#include "framework/Service.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

// The wait between loads doubles up to 2^6 seconds.
constexpr int MaxBackOffExponent = 6;

// The hook is emptied first, so that a request made from inside it keeps the hook that it sets.
void RunOnce(Action& hook) { std::exchange(hook, nullptr)(); }

}  // namespace

void FullScreenAd::LoadAd(std::string adUnitId) {
  _adUnitId = std::move(adUnitId);
  DisposeAd();
  _listening = Platform::Current().Ads->Listen(_format, [this](AdEvent event) { OnEvent(event); });
  Load();
}

bool FullScreenAd::Show() {
  if (!IsReady()) return false;
  WillShow();
  Service::Analytics()->SendShowAds(_type);
  Platform::Current().Ads->Show(_format, _adUnitId);
  return true;
}

// After a reboot the mediation may still hold an ad, whose end this unit would not hear of before LoadAd.
bool FullScreenAd::IsReady() const {
  return _listening && Platform::Current().Ads->IsReady(_format, _adUnitId);
}

void FullScreenAd::Load() { Platform::Current().Ads->Load(_format, _adUnitId); }

void FullScreenAd::OnEvent(AdEvent event) {
  if (event == AdEvent::Loaded) {
    _retryAttempt = 0;
    RunOnce(OnLoaded);
  } else if (event == AdEvent::LoadFailed) {
    LoadAfterBackOff();
    RunOnce(OnFailedToLoad);
  } else if (event == AdEvent::DisplayFailed) {
    IsShow = false;
    Load();
    RunOnce(OnFailed);
  }
}

void FullScreenAd::LoadAfterBackOff() {
  _retryAttempt = std::min(_retryAttempt + 1, MaxBackOffExponent);
  After(static_cast<float>(1 << _retryAttempt), [this] { Load(); });
}

void MAXInterstitialAd::OnEvent(AdEvent event) {
  if (event == AdEvent::Hidden) {
    DisposeAd();
    LoadInterstitial();
    OnClosed();
  } else {
    FullScreenAd::OnEvent(event);
  }
}

bool MAXVideoAd::Show() {
  if (!IsRewardReady()) return false;
  IsShow = true;
  return FullScreenAd::Show();
}

void MAXVideoAd::OnEvent(AdEvent event) {
  if (event == AdEvent::Hidden) {
    IsShow = false;
    OnVideoAdClosed();
    LoadRewardedAd();
  } else if (event == AdEvent::RewardReceived) {
    OnVideoAdSucceeded();
  } else {
    FullScreenAd::OnEvent(event);
  }
}

}  // namespace tumble
