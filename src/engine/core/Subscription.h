#pragma once

#include <memory>

namespace tumble {

// Something that goes on until it is ended: an observer, a timer, a routine, a tween.
class Activity {
 public:
  virtual ~Activity() = default;
  virtual void End() = 0;
  virtual bool IsActive() const = 0;
};

// A handle for ending an activity early. Dropping the handle ends nothing; the activity's owner does that.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Activity> activity) : _activity(std::move(activity)) {}

  // Harmless on an empty or finished subscription.
  void Dispose() const {
    if (const auto activity = _activity.lock()) activity->End();
  }

  bool IsActive() const {
    const auto activity = _activity.lock();
    return activity && activity->IsActive();
  }

 private:
  std::weak_ptr<Activity> _activity;
};

}  // namespace tumble
