#pragma once

#include "engine/core/Subject.h"

namespace tumble {

// A value that tells its observers, at once, whenever it becomes a different one.
template <class T>
class Observable {
 public:
  explicit Observable(T value = {}) : _value(std::move(value)) {}

  const T& Value() const { return _value; }

  void Set(T value) {
    if (value == _value) return;
    _value = std::move(value);
    _changed.Emit(_value);
  }

  // Observes the changes from now on.
  Subscription OnChange(Owner& owner, std::function<void(T)> observer) const {
    return _changed.Subscribe(owner, std::move(observer));
  }

  // Observes the present value first, and then the changes.
  Subscription Subscribe(Owner& owner, std::function<void(T)> observer) const {
    Subscription subscription = OnChange(owner, observer);
    observer(_value);
    return subscription;
  }

 private:
  T _value;
  Subject<T> _changed;
};

}  // namespace tumble
