/*
 * Starts the mediation, loads four ad units and runs full-screen requests through them. A request
 * passes its checks, replaces the unit's hooks with closures over the caller's callbacks, and only
 * then calls Show. The hooks share _isFullScreenAdUp, which blocks a second full-screen request
 * and tells late callbacks whether the sound may return. LoadAdOnBoot has to come first: its
 * callback sets IsMaxInitialized, without which rewarded requests are refused and the bottom
 * banner stays away.
 */
#include "ads/AdService.h"

#include "engine/core/Random.h"
#include "framework/LQAudioManager.h"
#include "framework/LQTimeUtil.h"
#include "framework/Service.h"
#include "platform/Platform.h"
#include "services/PlayerRecord.h"

namespace tumble {
namespace {

std::string GetSdkId(std::string_view key) {
  const auto row = DBModel::I().Game.SdkIds.FindBy(&SdkIdsDTO::Keyword, key);
  return row ? row->Android : std::string();
}

// Whether the seconds that a parameter asks for have yet to pass since a time stamp. No stamp, no wait.
bool IsWaiting(int64_t since, std::string_view parameter) {
  // With a stamp of 100 and a parameter of 30, the wait still holds at 129 and is over at 130.
  return since > 0 && LQTimeUtil::GetNow() - since < Truncate(Service::Param()->GetParam(parameter));
}

void SetVolumes(float music, float effects) {
  LQAudioManager* audio = LQAudioManager::I();
  if (!audio) return;
  audio->SetBgmVolume(music);
  audio->SetSEVolume(effects);
}

// Reads the player's settings at the moment of the call, so no earlier volume has to be remembered
// while an ad is up.
void RestoreVolumes() { SetVolumes(Service::Player()->BgmVolume(), Service::Player()->SeVolume()); }

// How far one rewarded request has come.
struct RewardProgress {
  // Each request makes its own and shares it between its hooks and its time-out, so an old
  // time-out cannot mistake a newer request's progress for its own.
  bool HasReachedWillShow = false;
  bool IsRewarded = false;
};

}  // namespace

void AdService::LoadAdOnBoot() {
  Platform::Current().Ads->Initialize(GetSdkId("max_sdk_key"), Guard([this] { OnMediationInitialized(); }));
}

void AdService::OnMediationInitialized() {
  IsMaxInitialized = true;
  // The privacy settings go in ahead of the loads below, so that the first ads are already
  // requested under them.
  Platform::Current().Ads->SetHasUserConsent(Service::Player()->IsShareMyData());
  Platform::Current().Ads->SetIsAgeRestrictedUser(false);
  MAXBannerAdInstance.LoadAd(GetSdkId("max_banner_id"), AdPosition::BottomCenter);
  MAXInterStitialAdInstance.LoadAd(GetSdkId("max_interstitial_id"));
  MAXVideoAdInstace.LoadAd(GetSdkId("max_video_ad_id"));
  MAXRectangleBannerAdInstance.LoadAd(GetSdkId("max_rectangle_banner_id"), AdPosition::BottomCenter);
}

bool AdService::CanShowFullScreenAd() const {
  const PlayerInfoDTO& record = PlayerRecord();
  if (IsWaiting(record.GameStartedAt, "fullscreen_ad_show_game_start_time")) return false;
  if (IsWaiting(record.LastFullScreenAdWatchedAt, "fullscreen_ad_interval")) return false;
  // From 1 to 99 percent, so that a rate of 0 never shows and one of 0.99 always does.
  const float draw = static_cast<float>(Random::Integer(1, 100)) / 100;
  // A rate of 0.3 lets 30 of the 99 possible draws through.
  return draw <= Service::Param()->GetParam("fullscreen_ad_rate");
}

void AdService::ShowFullScreenAd(Action onSuccess, Action onFailed, Action onWillShow) {
  if (_isFullScreenAdUp || !CanShowFullScreenAd()) return onFailed();

  MAXInterstitialAd& unit = MAXInterStitialAdInstance;
  unit.WillShow = [this, onWillShow] {
    BeginFullScreenAd();
    onWillShow();
  };
  unit.OnClosed = [this, onSuccess] {
    EndFullScreenAd();
    // Stamped at the close, so the interval does not include the ad's own length, and before
    // onSuccess, so that a request made in there is already paced.
    PlayerRecord().LastFullScreenAdWatchedAt = LQTimeUtil::GetNow();  // goes with the record's next save
    onSuccess();
  };
  unit.OnFailed = [this, onFailed] {
    EndFullScreenAd();
    onFailed();
  };
  if (!unit.Show()) onFailed();
}

bool AdService::IsRewardReady() const { return IsMaxInitialized && MAXVideoAdInstace.IsRewardReady(); }

void AdService::ShowRewardVideoAd(Action onSuccess, Action onFailed, Action onWillShow,
                                  Action onClosedWithoutReward) {
  if (_isFullScreenAdUp) return onFailed();

  const auto progress = std::make_shared<RewardProgress>();
  // Armed before the readiness test, so a request refused below has it too. It only puts the
  // volumes back and never reports a failure to the caller.
  _timeoutDisposable = After(Service::Param()->GetParam("reward_video_ad_result_timeout"), [this, progress] {
    if (!progress->HasReachedWillShow) RestoreVolumesUnlessAdIsUp();
  });
  // A refused request leaves the hooks alone: the last ad's reward may still be on its way.
  if (!IsRewardReady()) return onFailed();

  MAXVideoAd& unit = MAXVideoAdInstace;
  unit.WillShow = [this, progress, onWillShow] {
    progress->HasReachedWillShow = true;
    BeginFullScreenAd();
    onWillShow();
  };
  unit.OnVideoAdSucceeded = [this, progress, onSuccess] {
    progress->IsRewarded = true;
    // Read before onSuccess runs, because that callback may itself change what is on screen.
    const bool isOwnAdUp = MAXVideoAdInstace.IsShow;
    onSuccess();
    // A reward that comes after the close may find the next ad up.
    if (isOwnAdUp || !_isFullScreenAdUp) RestoreVolumes();
  };
  unit.OnVideoAdClosed = [this, progress, onClosedWithoutReward] {
    EndFullScreenAd();
    // If the reward came first, onSuccess has already run and this callback is skipped.
    if (!progress->IsRewarded) onClosedWithoutReward();
  };
  unit.OnFailed = [this, onFailed] {
    EndFullScreenAd();
    onFailed();
  };
  unit.OnFailedToLoad = [this] { RestoreVolumesUnlessAdIsUp(); };
  if (!unit.Show()) onFailed();
}

void AdService::ShowBannerBottom(const Action& /*onFailed*/) {
  if (IsMaxInitialized) MAXBannerAdInstance.Show();
}

void AdService::BeginFullScreenAd() {
  _isFullScreenAdUp = true;
  SetVolumes(0, 0);
}

void AdService::EndFullScreenAd() {
  _isFullScreenAdUp = false;
  RestoreVolumes();
}

void AdService::RestoreVolumesUnlessAdIsUp() const {
  if (!_isFullScreenAdUp) RestoreVolumes();
}

}  // namespace tumble
