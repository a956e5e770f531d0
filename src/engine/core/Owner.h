#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

namespace tumble {

// The base of everything that starts subscriptions, timers, tweens or routines: they all end with it, and
// every Ref to it then reads as empty. Nodes and components are owners; a plain object may be one too.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { EndLife(); }

  // Runs the routine up to its first wait, and on from there frame by frame.
  Subscription StartRoutine(Routine routine);
  // May be called from inside one of them, which then gets no further than its next wait or return.
  void StopAllRoutines();

  // Timers count scaled game time and fire at most once a frame.
  Subscription After(float seconds, std::function<void()> action);
  Subscription Every(float seconds, std::function<void()> action);

  // Wraps a callback for someone who may keep it longer than this object lives: it is then skipped.
  template <class F>
  auto Guard(F callback) const {
    return [alive = LifeSign(), callback = std::move(callback)](auto&&... arguments) {
      if (*alive) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  // Ties an activity to this object's life.
  Subscription Keep(std::shared_ptr<Activity> activity);
  std::shared_ptr<const bool> LifeSign() const { return _alive; }

 protected:
  void EndLife();

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::vector<std::shared_ptr<Activity>> _activities;
};

}  // namespace tumble
