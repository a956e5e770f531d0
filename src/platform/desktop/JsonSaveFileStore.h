#pragma once

#include <filesystem>

#include "platform/SaveFileStore.h"

namespace tumble {

// Each file is one flat JSON object, read anew for every question and replaced atomically.
class JsonSaveFileStore : public SaveFileStore {
 public:
  explicit JsonSaveFileStore(std::filesystem::path fileOfBareKeys)
      : _fileOfBareKeys(std::move(fileOfBareKeys)) {}

  bool Save(const std::string& address, const Entry& entry) override;

 private:
  std::optional<Entry> Find(const std::string& address) const override;
  // The file and the key in it.
  std::pair<std::filesystem::path, std::string> Resolve(const std::string& address) const;

  std::filesystem::path _fileOfBareKeys;
};

}  // namespace tumble
