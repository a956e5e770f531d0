#pragma once

#include <string_view>

namespace tumble {

enum class LogLevel { Information, Warning, Error };

// Lines for a developer to read.
class Log {
 public:
  virtual ~Log() = default;

  void Write(LogLevel level, std::string_view message) {
    if (IsEnabled) Print(level, message);
  }
  // For what a player must be able to find out, such as which file is damaged. It ignores the switch.
  void Report(std::string_view problem) { Print(LogLevel::Error, problem); }

  bool IsEnabled = true;

 private:
  virtual void Print(LogLevel level, std::string_view message) = 0;
};

}  // namespace tumble
