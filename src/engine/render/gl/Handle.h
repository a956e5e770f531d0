#pragma once

#include <memory>

namespace tumble::gl {

// Stands for the time in which the GL context may be called. Meshes and textures belong to resources, which
// can outlive the window, so their GL objects ask this before they touch the context.
class ContextLifetime {
 public:
  ContextLifetime();
  ContextLifetime(const ContextLifetime&) = delete;
  ContextLifetime& operator=(const ContextLifetime&) = delete;

 private:
  std::shared_ptr<const bool> _token = std::make_shared<const bool>(true);
};

// Owns one GL object. It reads as empty before it is made and after the context that made it has ended.
class Handle {
 public:
  using Deleter = void (*)(unsigned id);

  Handle() = default;
  Handle(unsigned id, Deleter deleter);
  Handle(Handle&& other) noexcept { *this = std::move(other); }
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  unsigned Id() const { return _id; }
  explicit operator bool() const { return !_context.expired(); }

 private:
  unsigned _id = 0;
  Deleter _deleter = nullptr;
  std::weak_ptr<const bool> _context;
};

}  // namespace tumble::gl
