#pragma once

#include <chrono>
#include <string>

namespace tumble {

enum class NotificationImportance { Default = 3, High = 4 };

// A kind of notification that the user can allow or forbid. It asks for no badge, light or vibration.
struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
  std::string ChannelId;
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  int BadgeCount = 0;
  std::chrono::system_clock::time_point FireTime;
};

// Local notifications, which the device shows by itself when they are due.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelScheduled() = 0;
  virtual void CancelDisplayed() = 0;
};

}  // namespace tumble
