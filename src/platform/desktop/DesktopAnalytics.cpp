/*
 * Logs each design event together with the custom dimensions set so far, and answers remote config
 * queries from values fetched by `Initialize`. Until those values arrive, every key reads as
 * absent.
 */
#include "platform/desktop/DesktopAnalytics.h"

namespace tumble {

void DesktopAnalytics::Initialize() {
  _dimensions.clear();
  _values.reset();
  _source.Fetch("analytics-config.json",
                [this](std::optional<RemoteValues::Values> values) { _values = std::move(values); });
}

void DesktopAnalytics::SendDesignEvent(const std::string& name, std::optional<int> value) {
  // A copy, so that this event's value does not stick to later ones.
  EventLog::Details details = _dimensions;
  if (value) details["value"] = *value;
  _log.Append("analytics", name, details);
}

void DesktopAnalytics::SetCustomDimension(CustomDimension dimension, const std::string& value) {
  _dimensions[dimension == CustomDimension::First ? "dimension_01" : "dimension_02"] = value;
}

std::optional<std::string> DesktopAnalytics::GetRemoteConfigValue(const std::string& key) const {
  if (!_values || !_values->contains(key)) return std::nullopt;
  return _values->at(key);
}

}  // namespace tumble
