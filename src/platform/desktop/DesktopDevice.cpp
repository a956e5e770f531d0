/*
 * Answers questions about the machine from the environment, system files and the kernel, with a
 * fallback where a source is missing or empty. The advertising id is instead created on first
 * request and read back from the store afterwards.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>

#include <fmt/core.h>
#include <sys/utsname.h>

#include "platform/Files.h"
#include "platform/Uuid.h"

namespace tumble {
namespace {

constexpr const char* AdvertisingIdKey = "advertising_id";

std::string FirstLine(const std::filesystem::path& file) {
  const std::string text = ReadFile(file).value_or("");
  return text.substr(0, text.find('\n'));
}

// A zone file's name is its path below the zone database. Empty for a file that lies elsewhere.
std::string ZoneOfFile(const std::filesystem::path& file) {
  constexpr std::string_view Database = "zoneinfo/";
  std::error_code notALink;
  // Tries the path itself, then the target if it is a link: "/usr/share/zoneinfo/Europe/Paris"
  // gives "Europe/Paris". For a file that is no link the second path is empty and matches nothing.
  for (const std::string& path : {file.string(), read_symlink(file, notALink).string()}) {
    if (const size_t at = path.rfind(Database); at != path.npos) return path.substr(at + Database.size());
  }
  return {};
}

utsname Kernel() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string DesktopDevice::TimeZone() const {
  const char* setting = std::getenv("TZ");
  std::string zone = setting ? setting : "/etc/localtime";
  // TZ may put a colon before the name, as in ":Europe/Paris".
  if (zone.starts_with(':')) zone.erase(0, 1);
  if (zone.starts_with('/')) zone = ZoneOfFile(zone);
  // Only consulted when TZ is unset; a TZ that yields no name ends as "UTC".
  if (zone.empty() && !setting) zone = FirstLine("/etc/timezone");
  // The zone database holds every zone again in these two folders.
  if (zone.starts_with("posix/") || zone.starts_with("right/")) zone.erase(0, zone.find('/') + 1);
  return zone.empty() ? "UTC" : zone;
}

std::string DesktopDevice::AdvertisingId() const {
  if (auto kept = _idStore.Load<std::string>(AdvertisingIdKey)) return *kept;
  std::string id = MakeUuid();
  _idStore.Save(AdvertisingIdKey, id);
  return id;
}

std::string DesktopDevice::OperatingSystem() const {
  const utsname kernel = Kernel();
  return fmt::format("{} {}", kernel.sysname, kernel.release);
}

std::string DesktopDevice::Model() const {
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // Without a product name the result is, for example, "x86_64 computer".
  return product.empty() ? std::string(Kernel().machine) + " computer" : product;
}

}  // namespace tumble
