/*
 * Holds scheduled notifications in order of their time and shows each when it is due, on a thread
 * that the first `Schedule` starts. The public methods only change the shared state under its
 * mutex and wake the thread, so they do not wait for the display.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>

namespace tumble {
namespace {

using Clock = std::chrono::system_clock;

// How long quitting waits for a display that is in the middle of a call.
constexpr std::chrono::milliseconds QuitPatience{200};

}  // namespace

// Owned jointly by the object and its thread, so that a thread left behind in a display call still
// has its state.
struct DesktopNotifications::Shared {
  template <class F>
  void Change(F change) {
    const std::lock_guard lock(Mutex);
    change();
    Changed.notify_all();
  }

  // The thread's whole life. The lock is never held during a call to the display.
  void Serve() {
    std::unique_lock lock(Mutex);
    while (!IsQuitting) {
      // The flag is cleared before the call, so a request made while the display is busy is kept
      // for the next round.
      if (std::exchange(ShouldCloseAll, false)) {
        lock.unlock();
        Display->CloseAll();
        lock.lock();
      } else if (Waiting.empty()) {
        Changed.wait(lock);
      } else if (const Clock::time_point due = Waiting.begin()->first; Clock::now() < due) {
        // Any change ends the wait early, and the loop then looks again, as an earlier
        // notification may have come or this one been cancelled.
        Changed.wait_until(lock, due);
      } else {
        // Taken out while locked, so it cannot be shown twice; from here `CancelScheduled` no
        // longer reaches it. The channel is copied because the map may change once the lock is
        // released.
        const Notification notification = std::move(Waiting.extract(Waiting.begin()).mapped());
        const NotificationChannel channel = Channels[notification.ChannelId];
        lock.unlock();
        Display->Show(notification, channel);
        lock.lock();
      }
    }
    HasQuit = true;
    Changed.notify_all();
  }

  std::unique_ptr<NotificationDisplay> Display;
  std::mutex Mutex;
  std::condition_variable Changed;
  std::map<std::string, NotificationChannel> Channels;
  std::multimap<Clock::time_point, Notification> Waiting;
  bool ShouldCloseAll = false;
  bool IsQuitting = false;
  bool HasQuit = false;
};

DesktopNotifications::DesktopNotifications(std::unique_ptr<NotificationDisplay> display)
    : _shared(std::make_shared<Shared>()) {
  _shared->Display = std::move(display);
}

DesktopNotifications::~DesktopNotifications() {
  if (!_thread.joinable()) return;
  _shared->Change([&] { _shared->IsQuitting = true; });
  std::unique_lock lock(_shared->Mutex);
  if (_shared->Changed.wait_for(lock, QuitPatience, [&] { return _shared->HasQuit; })) {
    _thread.join();
  } else {
    // The display is still busy after 200 ms. The thread ends by itself when the call returns and
    // it sees `IsQuitting`.
    _thread.detach();
  }
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  _shared->Change([&] { _shared->Channels[channel.Id] = channel; });
}

void DesktopNotifications::Schedule(const Notification& notification) {
  _shared->Change([&] { _shared->Waiting.emplace(notification.FireTime, notification); });
  if (!_thread.joinable()) _thread = std::thread([shared = _shared] { shared->Serve(); });
}

void DesktopNotifications::CancelScheduled() {
  _shared->Change([&] { _shared->Waiting.clear(); });
}

void DesktopNotifications::CancelDisplayed() {
  _shared->Change([&] { _shared->ShouldCloseAll = true; });
}

}  // namespace tumble
