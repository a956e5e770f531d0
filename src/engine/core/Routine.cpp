/*
 * Hands control between routines through their shared RoutineTask: awaiting, finishing and waiting
 * only name what runs next, and the task's loop resumes it.
 */
#include "engine/core/Routine.h"

#include "engine/core/GameTime.h"
#include "engine/core/Scheduler.h"

namespace tumble {

void Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  // The outermost routine has no Caller, and the empty handle ends the task.
  finished.promise().Task->ContinueWith(finished.promise().Caller);
}

void Routine::await_suspend(Handle caller) const {
  // RoutineTask sets Task for the outermost routine only; a called one takes it over here, before
  // it first runs.
  _handle.promise().Task = caller.promise().Task;
  _handle.promise().Caller = caller;
  _handle.promise().Task->ContinueWith(_handle);
}

void Wait::await_suspend(Routine::Handle waiting) {
  waiting.promise().Task->ContinueWith(waiting, std::move(_isOver));
}

Wait Seconds(float seconds) {
  return Wait([due = GameTime::Now() + seconds] { return GameTime::HasReached(due); });
}

Wait NextFrame() {
  return Wait([frame = GameTime::Frame()] { return GameTime::Frame() > frame; });
}

Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

}  // namespace tumble
