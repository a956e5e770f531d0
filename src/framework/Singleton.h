#pragma once

#include "engine/core/Systems.h"

namespace tumble {

// The base of a plain object that exists once. It is made on first use and lives as long as the engine.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& I() { return System<T>(); }

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

}  // namespace tumble
