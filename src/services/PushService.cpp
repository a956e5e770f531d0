/*
 * Stores the player's notification choice in the player record and turns the rows of the push
 * table into platform notifications. The stored choice is read once, when scheduling starts.
 * Scheduling cancels nothing itself; DeleteLocalPush does that.
 */
#include "services/PushService.h"

#include "framework/Service.h"
#include "platform/Platform.h"
#include "services/PlayerRecord.h"

namespace tumble {

void PushService::SetSubscribe(bool isSubscribe) {
  Service::Player()->SetNoti(isSubscribe);
  // The channel is registered after a refusal too, under the same id that SetLocalPush schedules
  // with.
  RegisterChannel(ChannelId, ChannelTitle, ChannelDesc);
}

void PushService::SetLocalPush() {
  if (!PlayerRecord().EnableNoti) return;
  for (const auto& push : DBModel::I().Game.Push.Values())
    AddSchedule(push->Title, push->Desc, 1, push->Time, ChannelId);
}

void PushService::DeleteLocalPush() {
  Platform::Current().Notifications->CancelScheduled();
  Platform::Current().Notifications->CancelDisplayed();
}

bool PushService::IsPushOnAppealed() const { return PlayerRecord().IsPushOnAppealed; }

void PushService::SetIsPushOnAppealed(bool isAppealed) {
  SavePlayerField(&PlayerInfoDTO::IsPushOnAppealed, isAppealed);
}

void PushService::RegisterChannel(std::string_view channel, std::string_view title,
                                  std::string_view description) {
  Platform::Current().Notifications->RegisterChannel({.Id = std::string(channel),
                                                      .Name = std::string(title),
                                                      .Description = std::string(description),
                                                      .Importance = NotificationImportance::High});
}

void PushService::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                              int elapsedTime, std::string_view channel) {
  // The delay is added to the clock's time at this call, so a row with Time 3600 is due one hour
  // after scheduling, with its own title and text and a badge count of 1.
  Platform::Current().Notifications->Schedule(
      {.ChannelId = std::string(channel),
       .Title = title,
       .Text = message,
       .SmallIcon = "icon_small",
       .BadgeCount = badgeCount,
       .FireTime = Platform::Current().Clock->Now() + std::chrono::seconds(elapsedTime)});
}

}  // namespace tumble
