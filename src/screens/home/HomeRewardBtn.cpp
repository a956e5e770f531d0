/*
 * Runs the boost button from spinner to ready state and passes an earned reward on through
 * BoostStartAction. A timer turns the spinner while a check in each frame asks the ad service
 * whether a reward is ready.
 */
#include "screens/home/HomeRewardBtn.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "framework/Service.h"
#include "screens/ScreenActions.h"

namespace tumble {
namespace {

constexpr float SpinnerStepSeconds = 0.2f;
// Twelve steps of 30 degrees make a full turn, which takes 2.4 seconds.
constexpr float SpinnerStepDegrees = 30;

}  // namespace

void HomeRewardBtn::Init() {
  _boostText->SetText(fmt::format("+{} size", WholeParam("boost_start_snow_count")));
  _rewardBtn->OnClick().Subscribe(
      *this, [this] { Service::Ad()->ShowRewardVideoAd(Guard([this] { BoostStartAction(); })); });
  _loadingRot = Vec3(0);
  // The timer has to exist before the first readiness check below, which disposes it if an ad is
  // ready already.
  _loadingDisposable = Every(SpinnerStepSeconds, [this] { StepSpinner(); });
  EveryFrame([this] { CheckReadyReward(); });
  // The screen is drawn once before that runs, and the spinner would flash by.
  CheckReadyReward();
}

void HomeRewardBtn::StepSpinner() {
  _loadingRot.z -= SpinnerStepDegrees;
  _loadingImageTrn->SetRotation(FromEuler(_loadingRot));
}

void HomeRewardBtn::CheckReadyReward() {
  // The flag latches: once an ad has been ready, the spinner does not come back, and the per-frame
  // check returns here at once.
  if (_isReadyReward || !Service::Ad()->IsRewardReady()) return;
  _isReadyReward = true;
  _loadingDisposable.Dispose();
  _loadingImageTrn->SetActive(false);
  _activeImageTrn->SetActive(true);
}

void HomeRewardBtn::Describe(Fields& fields) {
  fields("loading_image_trn", _loadingImageTrn);
  fields("active_image_trn", _activeImageTrn);
  fields("reward_btn", _rewardBtn);
  fields("boost_text", _boostText);
}

}  // namespace tumble
