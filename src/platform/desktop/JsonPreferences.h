/*
 * Keeps numbers and texts as entries of one JSON file, where a value that the store does not give
 * back yields the caller's fallback.
 */
#pragma once

#include <utility>

#include "platform/Preferences.h"
#include "platform/desktop/JsonSaveFileStore.h"

namespace tumble {

// The preferences, in a file of the save-file store's kind.
class JsonPreferences : public Preferences {
 public:
  // The file is the store's place for bare keys, so a key must not hold "?tag=", which would lead
  // to another file.
  explicit JsonPreferences(std::filesystem::path file) : _store(std::move(file)) {}

  int GetInt(const std::string& key, int fallback) const override {
    const auto value = _store.Load<int64_t>(key);
    // A stored 3000000000 does not fit a 32-bit int and gives the fallback rather than a wrapped
    // number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
  }

  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return _store.Load<std::string>(key).value_or(fallback);
  }

  void SetInt(const std::string& key, int value) override { _store.Save(key, int64_t{value}); }
  void SetString(const std::string& key, const std::string& value) override { _store.Save(key, value); }

 private:
  JsonSaveFileStore _store;
};

}  // namespace tumble
