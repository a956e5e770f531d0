#pragma once

#include <string>

#include "engine/core/Owner.h"

namespace tumble {

// Fetches the remote configuration at boot, which names the master-data environment.
class FirebaseService : public Owner {
 public:
  void InitFirebaseSDK();
  // Fetches and activates the remote values; it returns at once.
  void FetchDataAsync();
  void GetToken();

  // Ends when the remote values are active, or when the boot has waited long enough for them.
  Routine RemoteConfigsReady();
  // The remote value, else the default.
  std::string GetRemoteConfigValue(std::string_view key) const;

 private:
  bool _isLoadRemoteConfig = false;
};

}  // namespace tumble
