#pragma once

#include <concepts>
#include <memory>

namespace tumble {

[[noreturn]] void ThrowEmptyRef();

// A weak reference to an Owner, such as a node or a component. It reads as empty once the object is gone.
// Plain pointers and references are for the moment; whatever is kept across frames is a Ref.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _alive(object ? object->LifeSign() : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _alive && *_alive ? _object : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowEmptyRef();
    return *_object;
  }

 private:
  T* _object = nullptr;
  std::shared_ptr<const bool> _alive;
};

}  // namespace tumble
