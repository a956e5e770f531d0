/*
 * Ties timers and routines to an owner's life. Each passes through Keep, which holds it until it
 * is swept out or EndLife ends it.
 */
#include "engine/core/Owner.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Systems.h"

namespace tumble {

Subscription Owner::StartRoutine(Routine routine) {
  const auto task = std::make_shared<RoutineTask>(std::move(routine));
  // Kept before its first step, so that StopAllRoutines called from within that step finds it.
  Subscription subscription = Keep(task);
  System<Scheduler>().AddRoutine(task);
  task->Resume();
  return subscription;
}

void Owner::StopAllRoutines() {
  // Works on a copy, since ending a routine may change the list.
  for (const auto& activity : std::vector(_activities)) {
    if (dynamic_cast<RoutineTask*>(activity.get())) activity->End();
  }
}

Subscription Owner::After(float seconds, std::function<void()> action) {
  return Keep(System<Scheduler>().AddTimer(seconds, /*repeats=*/false, std::move(action)));
}

Subscription Owner::Every(float seconds, std::function<void()> action) {
  return Keep(System<Scheduler>().AddTimer(seconds, /*repeats=*/true, std::move(action)));
}

Subscription Owner::Keep(std::shared_ptr<Activity> activity) {
  if (!*_alive) {
    activity->End();
    return {};
  }
  // Sweeping just before the list would grow keeps a long-lived owner small at little cost.
  if (_activities.size() == _activities.capacity()) {
    std::erase_if(_activities, [](const auto& kept) { return !kept->IsActive(); });
  }
  return Subscription(_activities.emplace_back(std::move(activity)));
}

void Owner::EndLife() {
  *_alive = false;
  // With _alive already false, Keep ends at once whatever is started while these end.
  for (const auto& activity : std::exchange(_activities, {})) activity->End();
}

}  // namespace tumble
