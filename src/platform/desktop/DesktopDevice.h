#pragma once

#include "platform/Device.h"
#include "platform/desktop/JsonSaveFileStore.h"

namespace tumble {

// What Linux tells about the machine, and an advertising id that is made up once and kept in `idFile`.
class DesktopDevice : public Device {
 public:
  DesktopDevice(std::string appVersion, std::filesystem::path idFile)
      : _appVersion(std::move(appVersion)), _idStore(std::move(idFile)) {}

  std::string TimeZone() const override;
  std::string AdvertisingId() const override;
  std::string AppVersion() const override { return _appVersion; }
  std::string OperatingSystem() const override;
  std::string Model() const override;

 private:
  std::string _appVersion;
  mutable JsonSaveFileStore _idStore;
};

}  // namespace tumble
