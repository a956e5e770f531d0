#pragma once

#include <cstdint>
#include <string>

namespace tumble::DebugMenu {

// The debug menu's settings, which last across starts. Only the menu itself reads them: the clock, the ads
// and the choice of master data do not.
class DebugService {
 public:
  static constexpr const char* IsManualDateTimeKey = "isManualDateTime";
  static constexpr const char* ManualDiffTimeKey = "manualDiffTime";
  static constexpr const char* IsDebugRemoveAdModeKey = "IsDebugRemoveAdMode";
  static constexpr const char* IsForceUpdateMasterKey = "IsForceUpdateMaster";
  static constexpr const char* MasterEnvKey = "MasterEnv";

  static bool IsManualDateTime();
  // In seconds from the game's clock.
  static int64_t GetManualDiffTime();
  static void SetManualDateTime(bool isManual, int64_t manualDiffTime);

  static bool IsDebugRemoveAdMode();
  static void SetIsDebugRemoveAdMode(bool isOn);
  static bool IsForceUpdateMaster();
  static void SetIsForceUpdateMaster(bool isOn);
  static std::string MasterEnv();
  static void SetMasterEnv(const std::string& env);

  static inline bool isZombie = false;
  static inline bool isVisibleTapBtn = false;
};

}  // namespace tumble::DebugMenu
