#pragma once

#include "platform/Analytics.h"
#include "platform/desktop/EventLog.h"
#include "platform/desktop/RemoteValues.h"

namespace tumble {

// Writes design events to the event log, and takes its remote values from "analytics-config.json" below the
// content address. The value "ab_variant_id" there names the A/B variant.
class DesktopAnalytics : public Analytics {
 public:
  explicit DesktopAnalytics(EventLog log) : _log(std::move(log)) {}

  void Poll() override { _source.Poll(); }

  void Initialize() override;
  void SendDesignEvent(const std::string& name, std::optional<int> value) override;
  void SetCustomDimension(CustomDimension dimension, const std::string& value) override;

  bool IsRemoteConfigReady() const override { return _values.has_value(); }
  std::optional<std::string> GetRemoteConfigValue(const std::string& key) const override;
  std::string ABTestingVariantId() const override {
    return GetRemoteConfigValue("ab_variant_id").value_or("");
  }

 private:
  EventLog _log;
  EventLog::Details _dimensions;
  RemoteValues _source;
  std::optional<RemoteValues::Values> _values;
};

}  // namespace tumble
