#include "platform/desktop/NotificationBubbles.h"

#include <libnotify/notify.h>

namespace tumble {
namespace {

using GText = std::unique_ptr<gchar, decltype(&g_free)>;

// The texts come from master data, and the bus refuses broken UTF-8.
GText ValidText(const std::string& text) { return {g_utf8_make_valid(text.c_str(), -1), g_free}; }

}  // namespace

void NotificationBubbles::Show(const Notification& notification, const NotificationChannel& channel) {
  if (notification.Title.empty() || channel.Name.empty()) return;
  if (!notify_is_initted() && !notify_init(channel.Name.c_str())) return;

  // The service reads the body as markup.
  const GText body(g_markup_escape_text(ValidText(notification.Text).get(), -1), g_free);
  const std::filesystem::path icon = _iconFolder / (notification.SmallIcon + ".svg");
  NotifyNotification* bubble =
      notify_notification_new(ValidText(notification.Title).get(), body.get(), icon.c_str());
  const std::shared_ptr<void> held(bubble, g_object_unref);
  // The desktop's level above normal is for emergencies: it breaks through "do not disturb".
  notify_notification_set_urgency(bubble, channel.Importance == NotificationImportance::High
                                              ? NOTIFY_URGENCY_NORMAL
                                              : NOTIFY_URGENCY_LOW);
  if (notify_notification_show(bubble, nullptr)) _shown.push_back(held);
}

void NotificationBubbles::CloseAll() {
  for (const auto& bubble : _shown)
    notify_notification_close(static_cast<NotifyNotification*>(bubble.get()), nullptr);
  _shown.clear();
}

}  // namespace tumble
