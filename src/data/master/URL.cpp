/*
 * Builds master file addresses from the content host, the environment and the app version. The
 * root ends in a slash and the paths start without one, so callers simply join the two.
 */
#include "data/master/URL.h"

#include <fmt/core.h>

#include "data/master/BaseModel.h"
#include "data/master/GlobalMasterEnv.h"
#include "framework/LQUtil.h"
#include "platform/Platform.h"

namespace tumble::URL {
namespace {

std::string Folder(std::string_view name) {
  // These would name another folder, and servers read an escaped dot as a dot.
  const bool isRelative = name.empty() || name == "." || name == "..";
  // The prefix turns ".." into an ordinary name, and keeps an empty one from leaving an empty
  // segment.
  return (isRelative ? "_" : "") + LQUtil::GetUrlEncodedText(name);
}

}  // namespace

std::string CLOUD_FRONT_URL() { return Platform::Current().Settings.ContentUrl + "/"; }

std::string CLOUD_FRONT_ROOT() { return CLOUD_FRONT_URL().append(PROJECT_NAME); }

std::string VersionMasterPath(std::string_view env) {
  return fmt::format(VERSION_MASTER_URL, Folder(env), MasterTypeName(MasterType::Version));
}

bool IsPerRelease(std::string_view env) { return env == GlobalMasterEnv::Stg || env == GlobalMasterEnv::Prd; }

std::string GameMasterPath(std::string_view env, std::string_view appVersion) {
  const std::string_view name = MasterTypeName(MasterType::Game);
  if (!IsPerRelease(env)) return fmt::format(AB_TEST_URL, Folder(env), name);
  // The version needs no such prefix: its segment goes on with "_and_", so even ".." or an empty
  // version cannot form a relative segment.
  return fmt::format(GAME_MASTER_URL, Folder(env), LQUtil::GetUrlEncodedText(appVersion), name,
                     fmt::arg("os", OS));
}

}  // namespace tumble::URL
