#pragma once

#include <functional>
#include <string>

namespace tumble {

// Text values by key that a server may change without a new build. It calls back on the main thread, perhaps
// before the call that caused it has returned.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // Its turn before each frame.
  virtual void Poll() {}

  virtual void CheckDependencies(std::function<void(bool isAvailable)> onChecked) = 0;
  virtual void SetDefault(const std::string& key, const std::string& value) = 0;
  // Always asks the server. What it answers takes effect with Activate.
  virtual void Fetch(std::function<void(bool isFetched)> onFinished) = 0;
  virtual void Activate(std::function<void()> onFinished) = 0;
  // Makes this installation known to a service that tells installations apart.
  virtual void RequestInstallationToken() = 0;

  // The activated value, else the default, else the empty text.
  virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace tumble
