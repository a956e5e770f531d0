#pragma once

#include <concepts>
#include <functional>
#include <vector>

namespace tumble {

// A callback that may be absent, and that can be replaced (=) or extended (+=). Calling an empty one does
// nothing.
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  template <class F>
  requires(!std::same_as<F, Action> && std::invocable<F&>) Action(F step) {
    if (std::function<void()> function = std::move(step)) _steps.push_back(std::move(function));
  }

  Action& operator+=(Action more) {
    for (auto& step : more._steps) _steps.push_back(std::move(step));
    return *this;
  }

  void operator()() const {
    // A step may replace or destroy the action that it belongs to.
    for (const auto& step : std::vector(_steps)) step();
  }

  explicit operator bool() const { return !_steps.empty(); }

 private:
  std::vector<std::function<void()>> _steps;
};

}  // namespace tumble
