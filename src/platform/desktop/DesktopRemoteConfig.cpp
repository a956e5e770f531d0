/*
 * Fetched values wait apart until Activate copies them into the active set, so a finished fetch
 * alone changes no answer; lookups try the active values, then the defaults.
 */
#include "platform/desktop/DesktopRemoteConfig.h"

namespace tumble {

void DesktopRemoteConfig::Fetch(std::function<void(bool)> onFinished) {
  _source.Fetch("remote-config.json", [this, onFinished](std::optional<RemoteValues::Values> values) {
    // A failed fetch keeps the values of the one before.
    if (values) _fetched = std::move(*values);
    onFinished(values.has_value());
  });
}

void DesktopRemoteConfig::Activate(std::function<void()> onFinished) {
  _active = _fetched;
  onFinished();
}

std::string DesktopRemoteConfig::GetValue(const std::string& key) const {
  if (_active.contains(key)) return _active.at(key);
  return _defaults.contains(key) ? _defaults.at(key) : std::string();
}

}  // namespace tumble
