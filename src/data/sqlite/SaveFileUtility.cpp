/*
 * Reads the key file's entries and other small settings through the platform's save-file store. An
 * entry of the key file is addressed by a tag after the file's path, as in "Data.bytes?tag=DBKey",
 * and is only read, while a setting is created on first use.
 */
#include "data/sqlite/SaveFileUtility.h"

#include "platform/Platform.h"

namespace tumble::SaveFileUtility {
namespace {

std::string LoadTagged(const std::filesystem::path& file, const char* tag) {
  return Platform::Current().SaveFiles->Load<std::string>(file.string() + "?tag=" + tag).value_or("");
}

template <class T>
T LoadOrSave(const std::string& key, const T& defaultValue) {
  SaveFileStore& store = *Platform::Current().SaveFiles;
  // Whether the save worked is not checked: if nothing can be loaded afterwards, the caller still
  // gets the default.
  if (!store.Exists(key)) store.Save(key, defaultValue);
  return store.Load<T>(key).value_or(defaultValue);
}

}  // namespace

std::filesystem::path DataPath() { return Platform::Current().DataDirectory / KeyFileName; }

std::string GetDBKey(const std::filesystem::path& keyFile) { return LoadTagged(keyFile, "DBKey"); }

std::string GetServerTimeKey() { return LoadTagged(DataPath(), "ServerTimeKey"); }

std::string GetServerTimeIV() { return LoadTagged(DataPath(), "ServerTimeIV"); }

bool Get(const std::string& key, bool defaultValue) { return LoadOrSave(key, defaultValue); }

std::string GetStr(const std::string& key, const std::string& defaultValue) {
  return LoadOrSave(key, defaultValue);
}

}  // namespace tumble::SaveFileUtility
