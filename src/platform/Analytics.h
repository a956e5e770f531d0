#pragma once

#include <optional>
#include <string>

namespace tumble {

enum class CustomDimension { First, Second };

// Takes the game's measurements, and hands out remote values of its own for A/B tests.
class Analytics {
 public:
  virtual ~Analytics() = default;

  // Its turn before each frame.
  virtual void Poll() {}

  // Also begins to fetch the remote values.
  virtual void Initialize() = 0;
  virtual void SendDesignEvent(const std::string& name, std::optional<int> value) = 0;
  // Goes with every later event.
  virtual void SetCustomDimension(CustomDimension dimension, const std::string& value) = 0;

  virtual bool IsRemoteConfigReady() const = 0;
  virtual std::optional<std::string> GetRemoteConfigValue(const std::string& key) const = 0;
  // Empty when the player takes part in no test.
  virtual std::string ABTestingVariantId() const = 0;
};

}  // namespace tumble
