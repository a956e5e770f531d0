/*
 * Answers the game's ad requests at once and keeps a record of them for the test. Load marks a
 * format as ready or reports a failure, depending on HasFill. Show uses up that readiness and sets
 * Showing, which stays until the test ends the ad.
 */
#include "support/FakeAdMediation.h"

#include <gtest/gtest.h>

namespace tumble {

FakeAdMediation* FakeAdMediation::Install(Platform& platform) {
  platform.Ads = std::make_unique<FakeAdMediation>();
  // The pointer is good only while the platform keeps this mediation.
  return static_cast<FakeAdMediation*>(platform.Ads.get());
}

void FakeAdMediation::RewardAndClose() {
  Reward();
  Close();
}

// The late order, with the reward arriving when Showing is already empty. Reward does not need an
// ad to be up.
void FakeAdMediation::CloseAndReward() {
  Close();
  Reward();
}

void FakeAdMediation::RunOutOfAds() {
  HasFill = false;
  _ready.clear();
}

void FakeAdMediation::Initialize(const std::string& key, std::function<void()> onInitialized) {
  Key = key;
  _onInitialized = std::move(onInitialized);
  if (!HoldsInitialization) FinishInitialization();
}

void FakeAdMediation::CreateView(AdFormat format, const std::string& unitId, AdPosition) {
  UnitIds[format] = unitId;
  // A view that is created again starts hidden, even if the earlier one was visible.
  VisibleViews.erase(format);
}

void FakeAdMediation::SetViewVisible(AdFormat format, const std::string&, bool isVisible) {
  if (isVisible && UnitIds.contains(format)) {
    VisibleViews.insert(format);
  } else {
    VisibleViews.erase(format);
  }
}

void FakeAdMediation::Load(AdFormat format, const std::string& unitId) {
  UnitIds[format] = unitId;
  ++LoadCounts[format];
  // Marked before the event goes out, so a listener that asks IsReady or calls Show from within it
  // finds the ad.
  if (HasFill) _ready.insert(format);
  Raise(format, HasFill ? AdEvent::Loaded : AdEvent::LoadFailed);
}

void FakeAdMediation::Show(AdFormat format, const std::string&) {
  EXPECT_FALSE(Showing) << "a full-screen ad is up already";
  // Readiness is a set, so two loads in a row still allow one show.
  EXPECT_EQ(_ready.erase(format), 1u) << "no such ad is loaded";
  Showing = format;
  ++ShowCounts[format];
  Raise(format, AdEvent::Displayed);
}

}  // namespace tumble
