#pragma once

#include "platform/Attribution.h"
#include "platform/desktop/EventLog.h"

namespace tumble {

// Writes attribution events to the event log. Nobody is there to ask for the key, so it is not written down.
class DesktopAttribution : public Attribution {
 public:
  explicit DesktopAttribution(EventLog log) : _log(std::move(log)) {}

  void Connect(const std::string&) override { Record("Connect"); }
  void SendEvent(const std::string&, const std::string& name) override { Record(name); }

 private:
  void Record(const std::string& name) const { _log.Append("attribution", name); }

  EventLog _log;
};

}  // namespace tumble
