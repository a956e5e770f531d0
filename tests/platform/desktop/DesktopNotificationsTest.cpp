/*
 * Checks that scheduled notifications are shown from a thread of their own, in the order they fall
 * due, and that a hanging display blocks nobody else. JournalDisplay writes each request it gets
 * into a Journal, which the test shares and waits on. A notification titled "stuck" keeps the
 * display busy until the test adds "released", which makes the order of events on both threads
 * predictable enough to compare whole texts.
 */
#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/NotificationBubbles.h"
#include "support/ScopedVariable.h"

namespace tumble {
namespace {

using namespace std::chrono_literals;

// What a display was asked to do, told from the notification thread to the test's.
class Journal {
 public:
  void Add(const std::string& entry) {
    const std::lock_guard lock(_mutex);
    _text += entry + ";";
    _changed.notify_all();
  }

  // The whole text, once it holds the entry or patience has run out.
  std::string Await(const std::string& entry) {
    std::unique_lock lock(_mutex);
    // The condition is checked under the lock before any waiting, so an entry that came earlier is
    // not missed. After a time-out the text so far is returned, and the failed comparison shows
    // it.
    _changed.wait_for(lock, 20s, [&] { return _text.find(entry + ";") != std::string::npos; });
    return _text;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  std::string _text;
};

struct JournalDisplay : NotificationDisplay {
  explicit JournalDisplay(std::shared_ptr<Journal> journal) : Entries(std::move(journal)) {}
  // The journal is shared because the display may outlive the DesktopNotifications that was given
  // it, and its end is an entry too.
  ~JournalDisplay() override { Entries->Add("gone"); }

  void Show(const Notification& notification, const NotificationChannel&) override {
    Entries->Add(notification.Title);
    // Holds the calling thread inside Show, as a service that does not answer would.
    if (notification.Title == "stuck") Entries->Await("released");
  }
  void CloseAll() override { Entries->Add("closed"); }

  std::shared_ptr<Journal> Entries;
};

Notification Due(std::string title, std::chrono::milliseconds delay) {
  Notification notification;
  notification.Title = std::move(title);
  notification.FireTime = std::chrono::system_clock::now() + delay;
  return notification;
}

TEST(DesktopNotificationsTest, ShowsWhatIsDueWithoutAnyFrames) {
  const auto journal = std::make_shared<Journal>();
  DesktopNotifications notifications(std::make_unique<JournalDisplay>(journal));
  // Scheduled out of order on purpose: the one due tomorrow must not hold up the later two, nor
  // appear in the text.
  notifications.Schedule(Due("tomorrow", 24h));
  notifications.Schedule(Due("now", 0ms));
  notifications.Schedule(Due("soon", 30ms));
  EXPECT_EQ(journal->Await("soon"), "now;soon;");
  notifications.CancelDisplayed();
  EXPECT_EQ(journal->Await("closed"), "now;soon;closed;");
}

TEST(DesktopNotificationsTest, AStuckServiceHoldsUpNeitherCancellingNorQuitting) {
  const auto journal = std::make_shared<Journal>();
  {
    DesktopNotifications notifications(std::make_unique<JournalDisplay>(journal));
    notifications.Schedule(Due("stuck", 0ms));
    // Makes sure that the display already hangs before anything is cancelled.
    journal->Await("stuck");
    notifications.CancelScheduled();
    notifications.CancelDisplayed();
    // Leaving this block destroys the notifications while Show still hangs, since "released" comes
    // only afterwards. The display goes later, by itself, and the "closed" it was asked for is
    // never written.
    journal->Add("returned");
  }
  journal->Add("released");
  EXPECT_EQ(journal->Await("gone"), "stuck;returned;released;gone;");
}

TEST(DesktopNotificationsTest, CancelledNotificationsNeverShow) {
  const auto journal = std::make_shared<Journal>();
  DesktopNotifications notifications(std::make_unique<JournalDisplay>(journal));
  notifications.Schedule(Due("stuck", 0ms));
  journal->Await("stuck");
  // Due at once, but it cannot be shown while the display hangs, so the cancelling still finds it
  // waiting. What is scheduled afterwards is not affected.
  notifications.Schedule(Due("cancelled", 0ms));
  notifications.CancelScheduled();
  notifications.Schedule(Due("kept", 0ms));
  journal->Add("released");
  EXPECT_EQ(journal->Await("kept"), "stuck;released;kept;");
}

TEST(DesktopNotificationsDeathTest, ADesktopWithoutTheServiceIsNoHarm) {
  const auto showAndExit = [] {
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    NotificationBubbles bubbles("icons");
    bubbles.Show(Due("Broken \xff text", 0ms), {.Id = "id", .Name = "Game", .Description = ""});
    bubbles.CloseAll();
    // Leaves without running destructors or exit handlers, so code 0 says just that the calls
    // above returned. All this happens in the death test's child process.
    std::_Exit(0);
  };
  EXPECT_EXIT(showAndExit(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tumble
