/*
 * Answers the mediation's calls without any ad behind them: set-up is reported as done, and
 * loading or showing raises a failure event, so that a caller waiting for an outcome gets one.
 */
#pragma once

#include "platform/AdMediation.h"

namespace tumble {

// A mediation with which no ad ever loads.
class NoAds : public AdMediation {
 public:
  // Runs before Initialize returns, so whatever the callback uses must be ready by then.
  void Initialize(const std::string&, std::function<void()> onInitialized) override { onInitialized(); }
  void SetHasUserConsent(bool) override {}
  void SetIsAgeRestrictedUser(bool) override {}
  void CreateView(AdFormat, const std::string&, AdPosition) override {}
  void SetViewVisible(AdFormat, const std::string&, bool) override {}
  void Load(AdFormat format, const std::string&) override { Raise(format, AdEvent::LoadFailed); }
  bool IsReady(AdFormat, const std::string&) const override { return false; }
  void Show(AdFormat format, const std::string&) override { Raise(format, AdEvent::DisplayFailed); }
  void ShowDebugger() override {}
};

}  // namespace tumble
