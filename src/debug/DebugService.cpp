/*
 * Reads and writes the debug settings in two stores. The manual time's flag and offset are
 * save-file entries, while the switches and the environment's name are preferences. Each getter
 * has a default for a key that was never written: off, 0 or the Dev environment.
 */
#include "debug/DebugService.h"

#include "data/master/GlobalMasterEnv.h"
#include "data/sqlite/SaveFileUtility.h"
#include "platform/Platform.h"

namespace tumble::DebugMenu {
namespace {

SaveFileStore& Entries() { return *Platform::Current().SaveFiles; }
Preferences& Prefs() { return *Platform::Current().Preferences; }

// Switches are kept as integers, and any value but 1 reads as off.
bool IsOn(const char* key) { return Prefs().GetInt(key, 0) == 1; }
void SetOn(const char* key, bool isOn) { Prefs().SetInt(key, isOn ? 1 : 0); }

}  // namespace

bool DebugService::IsManualDateTime() { return SaveFileUtility::Get(IsManualDateTimeKey, false); }
int64_t DebugService::GetManualDiffTime() { return Entries().Load<int64_t>(ManualDiffTimeKey).value_or(0); }

void DebugService::SetManualDateTime(bool isManual, int64_t manualDiffTime) {
  // Flag and offset are written together, so switching manual time off with an offset of 0 leaves
  // no old offset behind.
  Entries().Save(IsManualDateTimeKey, isManual);
  Entries().Save(ManualDiffTimeKey, manualDiffTime);
}

bool DebugService::IsDebugRemoveAdMode() { return IsOn(IsDebugRemoveAdModeKey); }
void DebugService::SetIsDebugRemoveAdMode(bool isOn) { SetOn(IsDebugRemoveAdModeKey, isOn); }
bool DebugService::IsForceUpdateMaster() { return IsOn(IsForceUpdateMasterKey); }
void DebugService::SetIsForceUpdateMaster(bool isOn) { SetOn(IsForceUpdateMasterKey, isOn); }
std::string DebugService::MasterEnv() { return Prefs().GetString(MasterEnvKey, GlobalMasterEnv::Dev); }
void DebugService::SetMasterEnv(const std::string& env) { Prefs().SetString(MasterEnvKey, env); }

}  // namespace tumble::DebugMenu
