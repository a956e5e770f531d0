#pragma once

#include <string>
#include <string_view>

// Where master files lie on a content host.
namespace tumble::URL {

inline constexpr std::string_view PROJECT_NAME = "frim/";
inline constexpr std::string_view OS = "and";

// The content address, ending in a slash.
std::string CLOUD_FRONT_URL();
std::string CLOUD_FRONT_ROOT();

// Staging and production keep one game master for each released app version; the others keep only one.
bool HasMasterPerAppVersion(std::string_view env);

// A file's path below CLOUD_FRONT_ROOT. Environments and app versions come from outside, so each is escaped
// and can never be more or less than one segment.
std::string MasterPath(std::string_view env, std::string_view typeName);
std::string ReleasedMasterPath(std::string_view env, std::string_view appVersion, std::string_view typeName);

}  // namespace tumble::URL
