#pragma once

#include <string>

namespace tumble {

// Small settings by key that last across starts. A setter stores at once.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual int GetInt(const std::string& key, int fallback) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}  // namespace tumble
