#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "engine/core/Owner.h"

namespace tumble {

// The untyped signal beneath every Subject. It keeps libsigc++ out of the headers.
class Signal {
 public:
  Subscription Connect(Owner& owner, std::function<void(const void*)> observer);
  void Emit(const void* payload) const {
    if (_slots) EmitToSlots(payload);
  }
  void DisconnectAll();

 private:
  struct Slots;
  void EmitToSlots(const void* payload) const;

  std::shared_ptr<Slots> _slots;
};

// An event. Observers run at once, in the order of subscription, and may emit, subscribe or unsubscribe
// meanwhile.
template <class... Values>
class Subject {
 public:
  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  // Being const, this is all that the holder of a const reference can do.
  Subscription Subscribe(Owner& owner, std::function<void(Values...)> observer) const {
    return _signal.Connect(owner, [observer = std::move(observer)](const void* payload) {
      std::apply(observer, *static_cast<const std::tuple<Values...>*>(payload));
    });
  }

  void Emit(Values... values) {
    const std::tuple<Values...> payload(values...);
    _signal.Emit(&payload);
  }

  // Ends every subscription without a notification.
  void Dispose() { _signal.DisconnectAll(); }

 private:
  mutable Signal _signal;
};

// Wraps an observer so that it takes one call and then none until `seconds` of game time have passed.
std::function<void()> Throttle(float seconds, std::function<void()> observer);

}  // namespace tumble
