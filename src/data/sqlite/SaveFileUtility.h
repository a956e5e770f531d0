#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/SaveFileStore.h"

// The key file's entries, and other small entries of the save-file store.
namespace tumble::SaveFileUtility {

inline constexpr const char* KeyFileName = "Data.bytes";
// It holds a key and two other short entries, a few hundred bytes, and is read as a file of the store.
inline constexpr uintmax_t KeyFileMaxBytes = SaveFileStore::MaxFileBytes;

// The key file's copy in the data folder.
std::filesystem::path DataPath();

// Each is empty when the file cannot be read or lacks the entry.
std::string GetDBKey(const std::filesystem::path& keyFile = DataPath());
std::string GetServerTimeKey();
std::string GetServerTimeIV();

// An entry that does not exist yet is saved with the default.
bool Get(const std::string& key, bool defaultValue);
std::string GetStr(const std::string& key, const std::string& defaultValue);

}  // namespace tumble::SaveFileUtility
