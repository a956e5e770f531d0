#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

namespace tumble {

// An activity that gets a turn every frame.
class Task : public Activity {
 public:
  virtual void Resume() = 0;
};

// Gives its tasks their turns in the order in which they were added.
class TaskList {
 public:
  void Add(std::shared_ptr<Task> task) { _tasks.push_back(std::move(task)); }
  // Tasks added meanwhile get their first turn in the next round.
  void ResumeAll();

 private:
  std::vector<std::shared_ptr<Task>> _tasks;
};

// The timers and routines of all owners.
class Scheduler {
 public:
  std::shared_ptr<Task> AddTimer(float seconds, bool repeats, std::function<void()> action);
  void AddRoutine(std::shared_ptr<Task> routine) { _routines.Add(std::move(routine)); }
  // Timers go first, so that a routine that waits for one goes on in the same frame.
  void ResumeAll();

 private:
  TaskList _timers;
  TaskList _routines;
};

// A started routine together with the routines that it has called into.
class RoutineTask : public Task {
 public:
  explicit RoutineTask(Routine routine);

  void Resume() override;
  void End() override;
  bool IsActive() const override { return !_isEnded; }

  // Names the routine that runs next, once `isOver` holds. No routine means that the task is done.
  void ContinueWith(Routine::Handle next, std::function<bool()> isOver = {}) noexcept;

 private:
  std::optional<Routine> _root;
  Routine::Handle _next;
  std::function<bool()> _isOver;
  bool _isRunning = false;
  bool _isEnded = false;
};

}  // namespace tumble
