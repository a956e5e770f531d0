#include "engine/render/gl/Handle.h"

namespace tumble::gl {

namespace {
// The current context belongs to the process rather than to an engine, and so does this.
std::weak_ptr<const bool> currentContext;
}  // namespace

ContextLifetime::ContextLifetime() { currentContext = _token; }

Handle::Handle(unsigned id, Deleter deleter) : _id(id), _deleter(deleter), _context(currentContext) {}

Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(_id, other._id);
  std::swap(_deleter, other._deleter);
  std::swap(_context, other._context);
  return *this;
}

Handle::~Handle() {
  if (*this) _deleter(_id);
}

}  // namespace tumble::gl
