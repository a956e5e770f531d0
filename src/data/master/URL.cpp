#include "data/master/URL.h"

#include <fmt/core.h>

#include "data/master/GlobalMasterEnv.h"
#include "framework/LQUtil.h"
#include "platform/Platform.h"

namespace tumble::URL {
namespace {

std::string Folder(std::string_view name) {
  // These would name another folder, and servers read an escaped dot as a dot.
  const bool isRelative = name.empty() || name == "." || name == "..";
  return (isRelative ? "_" : "") + LQUtil::GetUrlEncodedText(name);
}

}  // namespace

std::string CLOUD_FRONT_URL() { return Platform::Current().Settings.ContentUrl + "/"; }

std::string CLOUD_FRONT_ROOT() { return CLOUD_FRONT_URL().append(PROJECT_NAME); }

bool HasMasterPerAppVersion(std::string_view env) {
  return env == GlobalMasterEnv::Stg || env == GlobalMasterEnv::Prd;
}

std::string MasterPath(std::string_view env, std::string_view typeName) {
  return fmt::format("master/{}/{}.json.encrypted.zip", Folder(env), typeName);
}

std::string ReleasedMasterPath(std::string_view env, std::string_view appVersion, std::string_view typeName) {
  return MasterPath(env, fmt::format("{}_{}_{}", LQUtil::GetUrlEncodedText(appVersion), OS, typeName));
}

}  // namespace tumble::URL
