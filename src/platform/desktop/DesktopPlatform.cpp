/*
 * Fills one Platform with the desktop's services, all in the constructor. The data folder is set
 * up first, as a member, and the preferences, save entries, device file and event log then take
 * their paths from it. Content and policy addresses left empty are pointed at a built-in server
 * before the services are made. Later steps lean on earlier ones: the patient HTTP client wraps
 * the one just made, and trouble with the event log is reported through the log service.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <csignal>
#include <iostream>

#include "platform/Files.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "platform/desktop/JsonPreferences.h"
#include "platform/desktop/JsonSaveFileStore.h"
#include "platform/desktop/NotificationBubbles.h"
#include "platform/desktop/PackageDirectory.h"
#include "platform/desktop/PatientHttpClient.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/ads/HouseAds.h"

namespace tumble {
namespace {

class StandardErrorLog : public Log {
  void Print(LogLevel level, std::string_view message) override {
    // The level's numeric value is the index, so the order must match LogLevel's, and a new level
    // needs a name here or the read runs past the array.
    constexpr const char* Names[] = {"info", "warning", "error"};
    std::cerr << Names[static_cast<size_t>(level)] << ": " << message << '\n';
  }
};

class DesktopProcess : public Process {
  // Raises the signal of a real memory fault, so that it takes the same path as one: a handler if
  // one is installed, or else the end of the process.
  void Crash() override { std::raise(SIGSEGV); }
};

constexpr const char* PreferencesName = "preferences.json";
constexpr const char* EntriesName = "entries.json";
constexpr const char* DeviceName = "device.json";

// Adds the desktop's own files to the game's list, each with the size limit up to which
// JsonSaveFileStore reads.
std::vector<KeptFile> KeptFiles(const DesktopSettings& settings) {
  std::vector<KeptFile> files = settings.GameFiles;
  for (const char* store : {PreferencesName, EntriesName, DeviceName})
    files.push_back({store, JsonSaveFileStore::MaxFileBytes});
  return files;
}

class PackageFolder : public PackagedFiles {
  std::optional<std::string> Read(std::string_view path) const override {
    return ReadFile(PackageDirectory() / path);
  }
};

}  // namespace

DesktopPlatform::DesktopPlatform(const DesktopSettings& settings)
    : _folder(settings.DataDirectory, KeptFiles(settings)) {
  // Past the file-size limit that a player may set, a write fails as it does on a full disk, which every
  // writer here handles; left to the signal, the process would end in the middle of a save.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::filesystem::path& folder = _folder.Path();
  // A copy, made before ServeBuiltInContent fills in its empty addresses; the caller's settings
  // stay as they were.
  _services.Settings = settings.Game;
  _services.DataDirectory = folder;
  ServeBuiltInContent();

  _services.Log = std::make_unique<StandardErrorLog>();
  _services.Clock =
      settings.IsSimulated ? std::make_unique<SimulatedClock>() : std::make_unique<SystemClock>();
  _services.Process = std::make_unique<DesktopProcess>();
  _services.Package = std::make_unique<PackageFolder>();
  _services.Preferences = std::make_unique<JsonPreferences>(folder / PreferencesName);
  _services.SaveFiles = std::make_unique<JsonSaveFileStore>(folder / EntriesName);
  _services.Device = std::make_unique<DesktopDevice>(settings.AppVersion, folder / DeviceName);
  _services.Haptics = std::make_unique<DesktopHaptics>();
  _services.Urls = std::make_unique<DesktopUrlOpener>();

  _services.Http = std::make_unique<CurlHttpClient>();
  // The plain client moves into the wrapper, which then takes its place, so requests made through
  // the services get the waiting one.
  if (settings.IsSimulated) _services.Http = std::make_unique<PatientHttpClient>(std::move(_services.Http));

  _services.RemoteConfig = std::make_unique<DesktopRemoteConfig>();
  // Analytics and attribution are given the same log, so their events share one file and a misfit
  // is reported once, here.
  const EventLog events(folder);
  if (!events.Misfit().empty()) _services.Log->Report(events.Misfit());
  _services.Analytics = std::make_unique<DesktopAnalytics>(events);
  _services.Attribution = std::make_unique<DesktopAttribution>(events);
  _services.Notifications = std::make_unique<DesktopNotifications>(
      std::make_unique<NotificationBubbles>(PackageDirectory() / "resources" / "Sprites"));
  _services.Ads = std::make_unique<HouseAds>(settings.Game.Ads == AdsKind::House);
}

void DesktopPlatform::ServeBuiltInContent() {
  for (std::string* address : {&_services.Settings.ContentUrl, &_services.Settings.PolicyUrl}) {
    if (!address->empty()) continue;
    // Started at the first empty address and reused for the second, so both get the same URL; when
    // both are set, no server is made.
    if (!_contentServer) _contentServer.emplace(PackageDirectory() / "content");
    *address = _contentServer->Url();
  }
}

}  // namespace tumble
