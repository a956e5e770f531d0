#pragma once

#include <memory>
#include <thread>

#include "platform/Notifications.h"

namespace tumble {

// What puts a notification in front of the user. Its calls may block.
class NotificationDisplay {
 public:
  virtual ~NotificationDisplay() = default;

  virtual void Show(const Notification& notification, const NotificationChannel& channel) = 0;
  virtual void CloseAll() = 0;
};

// Keeps the schedule while the game runs. A thread of its own waits for each notification and talks to the
// display, because a minimised game runs no frames and a notification service may be slow or missing.
class DesktopNotifications : public Notifications {
 public:
  explicit DesktopNotifications(std::unique_ptr<NotificationDisplay> display);
  ~DesktopNotifications() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelScheduled() override;
  void CancelDisplayed() override;

 private:
  struct Shared;

  std::shared_ptr<Shared> _shared;
  std::thread _thread;
};

}  // namespace tumble
