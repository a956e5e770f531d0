#pragma once

#include <filesystem>
#include <vector>

#include "platform/desktop/DesktopNotifications.h"

namespace tumble {

// Shows notifications through the desktop's notification service. Where there is none, nothing shows.
class NotificationBubbles : public NotificationDisplay {
 public:
  // A notification's icon names an SVG file in this folder.
  explicit NotificationBubbles(std::filesystem::path iconFolder) : _iconFolder(std::move(iconFolder)) {}

  void Show(const Notification& notification, const NotificationChannel& channel) override;
  void CloseAll() override;

 private:
  std::filesystem::path _iconFolder;
  std::vector<std::shared_ptr<void>> _shown;  // untyped, to keep libnotify out of this header
};

}  // namespace tumble
