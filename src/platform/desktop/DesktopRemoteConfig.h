#pragma once

#include "platform/RemoteConfig.h"
#include "platform/desktop/RemoteValues.h"

namespace tumble {

// Takes the remote configuration from "remote-config.json" below the content address.
class DesktopRemoteConfig : public RemoteConfig {
 public:
  void Poll() override { _source.Poll(); }

  void CheckDependencies(std::function<void(bool)> onChecked) override { onChecked(true); }
  void SetDefault(const std::string& key, const std::string& value) override { _defaults[key] = value; }
  void Fetch(std::function<void(bool)> onFinished) override;
  void Activate(std::function<void()> onFinished) override;
  // A plain file is the same for every installation.
  void RequestInstallationToken() override {}
  std::string GetValue(const std::string& key) const override;

 private:
  RemoteValues _source;
  RemoteValues::Values _defaults;
  RemoteValues::Values _fetched;
  RemoteValues::Values _active;
};

}  // namespace tumble
