#pragma once

#include <functional>

namespace tumble {

namespace detail {
template <class T>
inline T* SystemSlot = nullptr;
void AtSystemsEnd(std::function<void()> destroy);
}  // namespace detail

// The running engine's one instance of T. It is made on first use and ends with the engine, so a second
// engine in the same process starts from nothing.
template <class T>
T& System() {
  if (!detail::SystemSlot<T>) {
    detail::SystemSlot<T> = new T();
    detail::AtSystemsEnd([] {
      delete detail::SystemSlot<T>;
      detail::SystemSlot<T> = nullptr;
    });
  }
  return *detail::SystemSlot<T>;
}

// Destroys every system, the youngest first.
void EndSystems();

}  // namespace tumble
