#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tumble {

// Sets an environment variable, or with nothing removes it, until the object goes.
class ScopedVariable {
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value) : _name(std::move(name)) {
    if (const char* earlier = std::getenv(_name.c_str())) _earlier = earlier;
    Set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { Set(_earlier); }

  void Set(const std::optional<std::string>& value) const {
    value ? setenv(_name.c_str(), value->c_str(), 1) : unsetenv(_name.c_str());
  }

 private:
  std::string _name;
  std::optional<std::string> _earlier;
};

}  // namespace tumble
