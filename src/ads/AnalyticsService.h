#pragma once

#include <cstdint>
#include <string>

#include "ads/AdTypes.h"
#include "ads/ResultType.h"
#include "engine/core/Owner.h"

namespace tumble {

// Words the game's measurements and sends them to the analytics and attribution services. Dashboards rely on
// the exact texts.
class AnalyticsService : public Owner {
 public:
  static constexpr std::string_view PlayCount = "InGame_PlayCount";
  static constexpr std::string_view StartUpCount = "OutGame_StartUpCount";
  static constexpr std::string_view Reward = "Reward";
  static constexpr std::string_view Ads = "Ads";

  void InitAnalyticsSDK();

  // Gives the analytics service a fixed pause to fetch its remote values.
  Routine RemoteConfigsReady();
  void OnRemoteConfigsUpdate() { _isLoadRemoteConfig = true; }
  std::string GetRemoteConfigValue(std::string_view key, std::string_view defaltValue) const;

  void SetMasterEnvCustomDimension01(const std::string& masterEnv);
  void SetMasterEnvCustomDimension02(const std::string& masterEnv);
  // Marks the environment of a player who is in a test's control group.
  std::string GetABTestingMasterEnv(const std::string& masterEnv) const;

  int AppStartCount() const;
  void IncreaseAppStartCount();
  void InitPlayStartAt();

  void SendShowAds(AdsType type);
  void SendInterType(InterType type);
  void SendRewardType(RewardType type);
  void SendStartEvent(int orderId);
  void SendClearEvent(int orderId);
  void SendLoseEvent(int orderId);
  void SendInGameInter(int orderId);
  void SendPlayTime(int orderId, int time);
  void SendGimmickCount(int orderId, int count);
  void SendShowMaxDebugMenuEvent();
  void SendResultStage(int orderId, ResultType type);
  // These two count up and save before they report.
  void SendPlayCountEvent();
  void SendStartUpCountEvent();
  void SendEvent(const std::string& name);
  // A design event's value has no name, so `paramName` is not sent. Nor is a value that is no whole number.
  void SendEvent(const std::string& name, std::string_view paramName, std::string_view paramVal);

  // Tells the attribution service of a cleared level, if master data makes that level a milestone.
  void SendTenjinClearEvent(int orderId);

 private:
  int64_t _playStartAt = 0;
  bool _isLoadRemoteConfig = false;
  Subscription _timeoutDisposable;
};

}  // namespace tumble
