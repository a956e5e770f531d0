#pragma once

#include <string>
#include <string_view>

namespace tumble {

// The local notifications that call the player back. They exist only while the game is in the background.
class PushService {
 public:
  static constexpr std::string_view ChannelId = "frim";
  static constexpr std::string_view ChannelTitle = "Tumble Trek";
  static constexpr std::string_view ChannelDesc = "Tumble Trek";

  // Stores the setting and registers the channel.
  void SetSubscribe(bool isSubscribe);
  // Schedules every row of the push table, counted from now, unless notifications are off.
  void SetLocalPush();
  // Cancels the scheduled notifications and those on display.
  void DeleteLocalPush();

  bool IsPushOnAppealed() const;
  void SetIsPushOnAppealed(bool isAppealed);

 private:
  static void RegisterChannel(std::string_view channel, std::string_view title, std::string_view description);
  // One notification, due `elapsedTime` seconds from now.
  static void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                          int elapsedTime, std::string_view channel);
};

}  // namespace tumble
