#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace tumble {

class RoutineTask;

// A function that can wait. Start one with Owner::StartRoutine, or co_await it from another.
//
// Take parameters by value: a reference may be gone after the first wait. And give a lambda that captures
// anything but pointers, references and numbers a name before using it in a co_await expression, because
// GCC 12 destroys such a temporary twice. The same goes for a braced aggregate.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    void await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    RoutineTask* Task = nullptr;
    Handle Caller;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Handle caller) const;
  void await_resume() const {}

 private:
  friend class RoutineTask;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

// What a routine waits on: a condition that is tested at once and then once a frame.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const {}

 private:
  std::function<bool()> _isOver;
};

// Scaled game time: stands still at time scale 0.
Wait Seconds(float seconds);
// Frames go on at time scale 0.
Wait NextFrame();
Wait Until(std::function<bool()> condition);

}  // namespace tumble
