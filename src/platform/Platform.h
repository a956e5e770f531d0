#pragma once

#include <filesystem>
#include <memory>

#include "platform/AdMediation.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/PackagedFiles.h"
#include "platform/Preferences.h"
#include "platform/Process.h"
#include "platform/RemoteConfig.h"
#include "platform/SaveFileStore.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "platform/WallClock.h"

namespace tumble {

// The game's way out to the device and to outside services, one small interface each. A port fills in its
// own implementations; a test swaps in a fake where it must steer one.
struct Platform {
  // The one that was made last. It must outlive the engine.
  static Platform& Current();

  Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();

  // Gives the services their turn before a frame. Their callbacks run here, on the game's thread.
  void Poll(float realSeconds);

  tumble::Settings Settings;
  // Where the game keeps what it stores. It exists and can be written.
  std::filesystem::path DataDirectory;

  std::unique_ptr<tumble::Log> Log;
  std::unique_ptr<WallClock> Clock;
  std::unique_ptr<tumble::Process> Process;
  std::unique_ptr<PackagedFiles> Package;
  std::unique_ptr<tumble::Preferences> Preferences;
  std::unique_ptr<SaveFileStore> SaveFiles;
  std::unique_ptr<tumble::Device> Device;
  std::unique_ptr<tumble::Haptics> Haptics;
  std::unique_ptr<UrlOpener> Urls;
  std::unique_ptr<HttpClient> Http;
  std::unique_ptr<tumble::RemoteConfig> RemoteConfig;
  std::unique_ptr<tumble::Analytics> Analytics;
  std::unique_ptr<tumble::Attribution> Attribution;
  std::unique_ptr<tumble::Notifications> Notifications;
  std::unique_ptr<AdMediation> Ads;
};

}  // namespace tumble
