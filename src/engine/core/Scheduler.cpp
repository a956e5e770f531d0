/*
 * Runs timers and routines by polling: a round resumes the active tasks, then drops the ended
 * ones. A RoutineTask drives a whole chain of nested routines from one loop, until a wait is not
 * over yet or the chain ends.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/GameTime.h"

namespace tumble {
namespace {

class Timer : public Task {
 public:
  Timer(float seconds, bool repeats, std::function<void()> action)
      : _period(seconds), _repeats(repeats), _action(std::move(action)) {}

  void Resume() override {
    // The frame test keeps even a timer of 0 seconds from running in the frame that made it.
    if (GameTime::Frame() == _startFrame || !GameTime::HasReached(_due)) return;
    // Counts from the due time, not from now: with a period of 1, a timer due at 5 and run at 5.2
    // is next due at 6.
    _due += _period;
    // Set before the action, so that an action may end its own repeating timer.
    _isActive = _repeats;
    _action();
  }

  void End() override { _isActive = false; }
  bool IsActive() const override { return _isActive; }

 private:
  float _period;
  bool _repeats;
  std::function<void()> _action;
  double _due = GameTime::Now() + _period;
  int64_t _startFrame = GameTime::Frame();
  bool _isActive = true;
};

}  // namespace

void TaskList::ResumeAll() {
  // An index and a fixed count, since a task may add others and make the vector move its storage.
  for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
    if (Task& task = *_tasks[i]; task.IsActive()) task.Resume();
  }
  std::erase_if(_tasks, [](const auto& task) { return !task->IsActive(); });
}

std::shared_ptr<Task> Scheduler::AddTimer(float seconds, bool repeats, std::function<void()> action) {
  auto timer = std::make_shared<Timer>(seconds, repeats, std::move(action));
  _timers.Add(timer);
  return timer;
}

void Scheduler::ResumeAll() {
  _timers.ResumeAll();
  _routines.ResumeAll();
}

RoutineTask::RoutineTask(Routine routine) : _root(std::move(routine)), _next(_root->_handle) {
  _next.promise().Task = this;
}

void RoutineTask::Resume() {
  // Every call, return and wait comes back to this loop, so a stopped routine never takes another step.
  _isRunning = true;
  while (!_isEnded && _next && (!_isOver || _isOver())) std::exchange(_next, {}).resume();
  _isRunning = false;
  if (_isEnded || !_next) End();
}

void RoutineTask::End() {
  _isEnded = true;
  // A routine may end its own task, but its frame must not be destroyed while it runs. Resume
  // calls End again after its loop.
  if (_isRunning) return;
  _isOver = nullptr;
  _root.reset();
}

void RoutineTask::ContinueWith(Routine::Handle next, std::function<bool()> isOver) noexcept {
  _next = next;
  _isOver = std::move(isOver);
}

}  // namespace tumble
