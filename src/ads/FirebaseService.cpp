/*
 * Brings in the remote values through a chain of callbacks: dependency check, default, fetch and
 * activation. A failed check or fetch ends the chain without setting the flag that
 * RemoteConfigsReady waits on, so the wait then lasts until its time-out.
 */
#include "ads/FirebaseService.h"

#include "data/master/GlobalMasterEnv.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

constexpr float MaxWaitSeconds = 10;

RemoteConfig& Remote() { return *Platform::Current().RemoteConfig; }

}  // namespace

void FirebaseService::InitFirebaseSDK() {
  Remote().CheckDependencies(Guard([this](bool isAvailable) {
    if (!isAvailable) return;
    // Set before the fetch, so that the key has a value even if the fetch fails.
    Remote().SetDefault(std::string(GlobalMasterEnv::Key), std::string(GlobalMasterEnv::Prd));
    FetchDataAsync();
  }));
}

void FirebaseService::FetchDataAsync() {
  Remote().Fetch(Guard([this](bool isFetched) {
    if (!isFetched) return;
    Remote().Activate(Guard([this] {
      GetToken();
      _isLoadRemoteConfig = true;
    }));
  }));
}

void FirebaseService::GetToken() { Remote().RequestInstallationToken(); }

Routine FirebaseService::RemoteConfigsReady() {
  // The time-out sets the same flag as a successful activation, so afterwards the two cannot be
  // told apart by it.
  const Subscription timeout = After(MaxWaitSeconds, [this] { _isLoadRemoteConfig = true; });
  co_await Until([this] { return _isLoadRemoteConfig; });
  timeout.Dispose();
}

std::string FirebaseService::GetRemoteConfigValue(std::string_view key) const {
  return Remote().GetValue(std::string(key));
}

}  // namespace tumble
