/*
 * Builds event names from enum names, level numbers and counters and passes them to the analytics
 * backend, while milestone clears go to the attribution service. The counters live in the player's
 * saved record, so they carry on from one launch to the next. RemoteConfigsReady is there to be
 * awaited before remote values are read, since GetRemoteConfigValue falls back to the caller's
 * default while the backend is not ready.
 */
#include "ads/AnalyticsService.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/master/DBModel.h"
#include "data/master/GlobalMasterEnv.h"
#include "framework/Globals.h"
#include "framework/LQTimeUtil.h"
#include "framework/LQUtil.h"
#include "framework/Service.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

constexpr float RemoteConfigPause = 2;

Analytics& Backend() { return *Platform::Current().Analytics; }

// Padded, so that a dashboard's alphabetical order is the order of the levels.
std::string FourDigits(int number) { return LQUtil::ZeroPadded(number, 4); }

// The member pointer picks the counter, so different counts share one way of saving. The record is
// saved before the new value is returned, and so before an event can carry it.
int CountUp(int PlayerAnalyticsDTO::*counter) {
  auto& table = DBModel::I().Player.PlayerAnalytics;
  // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the boot makes the record before any service
  int& count = (*table.Value()).*counter;
  // Adding 1.0 makes the sum a double, so a count at the limit of int does not overflow in the
  // addition; Truncate then brings it back to int.
  count = Truncate(count + 1.0);
  table.SaveAll();
  return count;
}

}  // namespace

void AnalyticsService::InitAnalyticsSDK() { Backend().Initialize(); }

Routine AnalyticsService::RemoteConfigsReady() {
  _timeoutDisposable = After(RemoteConfigPause, [this] {
    // The member is emptied before the old subscription is disposed of, so the finished timer does
    // not stay behind in it.
    std::exchange(_timeoutDisposable, {}).Dispose();
    _isLoadRemoteConfig = true;
  });
  // OnRemoteConfigsUpdate sets the same flag and can end the wait before the pause is over.
  // Nothing clears the flag, so a later call does not depend on its timer.
  co_await Until([this] { return _isLoadRemoteConfig; });
}

std::string AnalyticsService::GetRemoteConfigValue(std::string_view key, std::string_view defaltValue) const {
  if (!Backend().IsRemoteConfigReady()) return std::string(defaltValue);
  // The default also stands in when the backend is ready but has no value for the key.
  return Backend().GetRemoteConfigValue(std::string(key)).value_or(std::string(defaltValue));
}

void AnalyticsService::SetMasterEnvCustomDimension01(const std::string& masterEnv) {
  Backend().SetCustomDimension(CustomDimension::First, masterEnv);
}

void AnalyticsService::SetMasterEnvCustomDimension02(const std::string& masterEnv) {
  Backend().SetCustomDimension(CustomDimension::Second, GetABTestingMasterEnv(masterEnv));
}

std::string AnalyticsService::GetABTestingMasterEnv(const std::string& masterEnv) const {
  // The mark may stand anywhere in the variant id: "banner_ctrl" is in the control group, while
  // "banner_a" and an empty id are not.
  const bool isControlGroup = Backend().ABTestingVariantId().find("ctrl") != std::string::npos;
  return isControlGroup ? masterEnv + std::string(GlobalMasterEnv::Ctrl) : masterEnv;
}

int AnalyticsService::AppStartCount() const {
  return DBModel::I().Player.PlayerAnalytics.Value()->AppStartCount;
}

void AnalyticsService::IncreaseAppStartCount() { CountUp(&PlayerAnalyticsDTO::AppStartCount); }

void AnalyticsService::InitPlayStartAt() { _playStartAt = LQTimeUtil::GetNow(); }

void AnalyticsService::SendShowAds(AdsType type) { SendEvent(fmt::format("{}:{}", Ads, NameOf(type))); }

void AnalyticsService::SendInterType(InterType type) { SendEvent(fmt::format("Inter:{}", NameOf(type))); }

void AnalyticsService::SendRewardType(RewardType type) {
  SendEvent(fmt::format("{}:{}", Reward, NameOf(type)));
}

void AnalyticsService::SendStartEvent(int orderId) { SendEvent("Start:" + FourDigits(orderId)); }

void AnalyticsService::SendClearEvent(int orderId) { SendEvent("Clear:" + FourDigits(orderId)); }

void AnalyticsService::SendLoseEvent(int orderId) { SendEvent("Lose:" + FourDigits(orderId)); }

void AnalyticsService::SendInGameInter(int orderId) { SendEvent("InGameInter:" + FourDigits(orderId)); }

void AnalyticsService::SendPlayTime(int orderId, int time) {
  // The level is padded but the time is not: level 12 after 95 seconds gives "PlayTime0012:95s".
  SendEvent(fmt::format("PlayTime{}:{}s", FourDigits(orderId), time));
}

void AnalyticsService::SendGimmickCount(int orderId, int count) {
  // Both numbers are padded here: level 12 with a count of 3 gives "Gimmick0012:0003".
  SendEvent(fmt::format("Gimmick{}:{}", FourDigits(orderId), FourDigits(count)));
}

void AnalyticsService::SendShowMaxDebugMenuEvent() { SendEvent("ShowMaxDebugMenu"); }

void AnalyticsService::SendResultStage(int orderId, ResultType type) {
  SendEvent(fmt::format("{}:{}", NameOf(type), FourDigits(orderId)));
}

void AnalyticsService::SendPlayCountEvent() {
  // The count is part of the name, not a value: the seventh play sends "InGame_PlayCount_7".
  SendEvent(fmt::format("{}_{}", PlayCount, CountUp(&PlayerAnalyticsDTO::InGamePlayCount)));
}

void AnalyticsService::SendStartUpCountEvent() {
  SendEvent(fmt::format("{}_{}", StartUpCount, CountUp(&PlayerAnalyticsDTO::OutGameStartUpCount)));
}

void AnalyticsService::SendEvent(const std::string& name) { Backend().SendDesignEvent(name, std::nullopt); }

void AnalyticsService::SendEvent(const std::string& name, std::string_view, std::string_view paramVal) {
  Backend().SendDesignEvent(name, LQUtil::ParseInt(paramVal));
}

void AnalyticsService::SendTenjinClearEvent(int orderId) {
  const float interval = Service::Param()->GetParam("interval_tenjin_clear_event");
  const bool isListed = DBModel::I().Game.TenjinEvent.FindBy(&TenjinEventDTO::OrderId, orderId) != nullptr;
  // An interval of 0 switches the multiples off and leaves only the listed levels. With an
  // interval of 10, level 30 qualifies and level 35 has to be listed. A level that meets both
  // conditions still sends one event.
  const bool isMultiple = interval != 0 && std::fmod(static_cast<float>(orderId), interval) == 0;
  if (!isListed && !isMultiple) return;
  Platform::Current().Attribution->SendEvent(GlobalWord::TENJIN_API_KEY(),
                                             fmt::format("Stage_Clear_{}", orderId));
}

}  // namespace tumble
