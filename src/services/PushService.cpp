#include "services/PushService.h"

#include "framework/Service.h"
#include "platform/Platform.h"
#include "services/PlayerRecord.h"

namespace tumble {

void PushService::SetSubscribe(bool isSubscribe) {
  Service::Player()->SetNoti(isSubscribe);
  Platform::Current().Notifications->RegisterChannel({.Id = std::string(ChannelId),
                                                      .Name = std::string(ChannelTitle),
                                                      .Description = std::string(ChannelDesc),
                                                      .Importance = NotificationImportance::High});
}

void PushService::SetLocalPush() {
  if (!PlayerRecord().EnableNoti) return;
  const auto now = Platform::Current().Clock->Now();
  for (const auto& push : DBModel::I().Game.Push.Values()) {
    Platform::Current().Notifications->Schedule({.ChannelId = std::string(ChannelId),
                                                 .Title = push->Title,
                                                 .Text = push->Desc,
                                                 .SmallIcon = "icon_small",
                                                 .BadgeCount = 1,
                                                 .FireTime = now + std::chrono::seconds(push->Time)});
  }
}

void PushService::DeleteLocalPush() {
  Platform::Current().Notifications->CancelScheduled();
  Platform::Current().Notifications->CancelDisplayed();
}

bool PushService::IsPushOnAppealed() const { return PlayerRecord().IsPushOnAppealed; }

void PushService::SetIsPushOnAppealed(bool isAppealed) {
  SavePlayerField(&PlayerInfoDTO::IsPushOnAppealed, isAppealed);
}

}  // namespace tumble
