#pragma once

#include <string>

namespace tumble {

// Facts about the device and the installed game.
class Device {
 public:
  virtual ~Device() = default;

  // An IANA name such as "Europe/Berlin".
  virtual std::string TimeZone() const = 0;
  virtual std::string AdvertisingId() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string Model() const = 0;
};

}  // namespace tumble
