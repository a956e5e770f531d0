#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/AdMediation.h"
#include "platform/Platform.h"

namespace tumble {

// An ad mediation that a test steers. Left alone it initialises and loads at once, and an ad that is shown
// stays up until the test ends it.
class FakeAdMediation : public AdMediation {
 public:
  // Puts a new one in place of the platform's mediation. The platform owns it.
  static FakeAdMediation* Install(Platform& platform);

  // Ways to end the full-screen ad that is up.
  void Close() { Raise(End(), AdEvent::Hidden); }
  void RewardAndClose();
  void CloseAndReward();
  void FailToDisplay() { Raise(End(), AdEvent::DisplayFailed); }
  // Reports the reward alone, whether or not the ad is still up.
  void Reward() { Raise(AdFormat::Rewarded, AdEvent::RewardReceived); }

  // Drops the loaded ads and fails every load until HasFill is set again.
  void RunOutOfAds();
  // Completes an initialisation that HoldsInitialization has held back.
  void FinishInitialization() { std::exchange(_onInitialized, nullptr)(); }

  bool HasFill = true;
  bool HoldsInitialization = false;

  // What the game has asked for.
  std::optional<AdFormat> Showing;
  std::set<AdFormat> VisibleViews;
  std::map<AdFormat, std::string> UnitIds;
  std::map<AdFormat, int> LoadCounts;
  std::map<AdFormat, int> ShowCounts;
  std::string Key;
  std::optional<bool> HasConsent;
  std::optional<bool> IsAgeRestricted;
  int DebuggerCount = 0;

  void Initialize(const std::string& key, std::function<void()> onInitialized) override;
  void SetHasUserConsent(bool hasConsent) override { HasConsent = hasConsent; }
  void SetIsAgeRestrictedUser(bool isRestricted) override { IsAgeRestricted = isRestricted; }
  void CreateView(AdFormat format, const std::string& unitId, AdPosition position) override;
  void SetViewVisible(AdFormat format, const std::string& unitId, bool isVisible) override;
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string&) const override { return _ready.contains(format); }
  void Show(AdFormat format, const std::string& unitId) override;
  void ShowDebugger() override { ++DebuggerCount; }

 private:
  // Throws when no ad is up.
  AdFormat End() { return std::exchange(Showing, std::nullopt).value(); }

  std::function<void()> _onInitialized;
  std::set<AdFormat> _ready;
};

}  // namespace tumble
