#pragma once

#include "ads/units/LQAbstractAd.h"
#include "platform/AdMediation.h"

namespace tumble {

// An ad that stays in view beside the game.
class ViewAd : public LQAbstractAd {
 public:
  // The unit that replaces this one after a reboot could not hide a view that it has not shown.
  ~ViewAd() override { ViewAd::Hide(); }

  // Creates the view, hidden.
  void LoadAd(std::string adUnitId, AdPosition position);
  bool Show() override;
  void Hide() override;

 protected:
  ViewAd(AdFormat format, bool isSwitchedOn) : _format(format), _isSwitchedOn(isSwitchedOn) {}

 private:
  AdFormat _format;
  bool _isSwitchedOn;
};

// The bottom banner, which does nothing unless master data switches it on.
class MAXBannerAd : public ViewAd {
 public:
  MAXBannerAd();

  virtual std::string LogTag() const { return "[MAXBannerAd][" + AdUnitId() + "] "; }
};

class MAXRectangleBannerAd : public ViewAd {
 public:
  MAXRectangleBannerAd() : ViewAd(AdFormat::Rectangle, true) {}
};

}  // namespace tumble
