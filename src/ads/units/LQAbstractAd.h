#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Owner.h"

namespace tumble {

// One ad unit. It turns the ad mediation's events into hooks, and leaves pacing, sound and rewards to
// AdService.
class LQAbstractAd : public Owner {
 public:
  const std::string& AdUnitId() const { return _adUnitId; }

  // True when the request went out; WillShow has then run.
  virtual bool Show() = 0;
  virtual void Hide() = 0;
  // For a unit that holds on to its ad. With this mediation none does.
  virtual void DisposeAd() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual bool IsMasterEnabled() const { return true; }

  // These run once and are then empty.
  Action OnLoaded;
  Action OnFailedToLoad;
  Action OnFailed;  // the ad could not be displayed after all

  // These stay until the next request replaces them.
  Action WillShow;
  Action OnVideoAdSucceeded;
  Action OnVideoAdClosed;
  Action OnClosed;  // of an interstitial

  bool IsValid = false;
  bool IsShow = false;

 protected:
  std::string _adUnitId;
};

}  // namespace tumble
