#pragma once

#include <string>
#include <string_view>

// Where master files lie on a content host.
namespace tumble::URL {

inline constexpr std::string_view PROJECT_NAME = "frim/";
inline constexpr std::string_view OS = "and";

// Below CLOUD_FRONT_ROOT. {0} is the environment and {1} the master's name, except that a released game
// master has the app version in {1} and its name in {2}.
inline constexpr std::string_view VERSION_MASTER_URL = "master/{0}/{1}.json.encrypted.zip";
inline constexpr std::string_view GAME_MASTER_URL = "master/{0}/{1}_{os}_{2}.json.encrypted.zip";
inline constexpr std::string_view AB_TEST_URL = "master/{0}/{1}.json.encrypted.zip";

// The content address, ending in a slash.
std::string CLOUD_FRONT_URL();
std::string CLOUD_FRONT_ROOT();

// A file's path below CLOUD_FRONT_ROOT. Environments and app versions come from outside, so each is escaped
// and can never be more or less than one segment.
std::string VersionMasterPath(std::string_view env);
// Staging and production keep one game master for each released app version; the others keep only one.
bool IsPerRelease(std::string_view env);
// `appVersion` counts only where the game master is kept per release.
std::string GameMasterPath(std::string_view env, std::string_view appVersion);

}  // namespace tumble::URL
