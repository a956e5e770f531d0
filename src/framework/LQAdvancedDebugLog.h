#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "platform/Platform.h"

namespace tumble {

// Writes anything that can be formatted to the platform's log, with the name of the node that it is about.
// The boot switches that log off.
class LQAdvancedDebugLog {
 public:
  static void Log(const auto& message, const Node* context = nullptr) {
    Write(LogLevel::Information, fmt::to_string(message), context);
  }
  static void LogWarning(const auto& message, const Node* context = nullptr) {
    Write(LogLevel::Warning, fmt::to_string(message), context);
  }
  static void LogError(const auto& message, const Node* context = nullptr) {
    Write(LogLevel::Error, fmt::to_string(message), context);
  }
  static void DBLog(std::string_view message) { Log(message); }
  static void AdLog(std::string_view message) { Log(message); }

 private:
  static void Write(LogLevel level, const std::string& message, const Node* context) {
    Platform::Current().Log->Write(level, context ? context->Name() + ": " + message : message);
  }
};

}  // namespace tumble
