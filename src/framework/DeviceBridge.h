#pragma once

#include <string>

#include "platform/Platform.h"

namespace tumble {

// The device's facts as the game asks for them. The platform stands in for a phone's activity, and its device
// for the application context.
struct CommonNativePlugin {
  static std::string GetTimeZoneNeme() { return GetAndroidContext().TimeZone(); }
  static std::string GetAndroidADID() { return GetAndroidContext().AdvertisingId(); }
  static const Device& GetAndroidContext() { return *GetAndroidCurrentActivity().Device; }
  static const Platform& GetAndroidCurrentActivity() { return Platform::Current(); }
};

struct LQAppVersion {
  struct PackageInfo {
    std::string VersionName;
  };

  static std::string GetAppVersion() { return GetPackageInfo().VersionName; }
  static PackageInfo GetPackageInfo() { return {CommonNativePlugin::GetAndroidContext().AppVersion()}; }
};

struct LQAndroidPath {
  static std::string GetInternalFilePath() {
    return canonical(CommonNativePlugin::GetAndroidCurrentActivity().DataDirectory);
  }
};

}  // namespace tumble
