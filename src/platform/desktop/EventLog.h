#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace tumble {

// Where analytics and attribution events end up on the desktop: one JSON object a line in "events.jsonl". A
// full file becomes "events.old.jsonl", so the two never take more than twice the limit.
class EventLog {
 public:
  using Details = std::map<std::string, std::variant<int, std::string>>;

  static constexpr uintmax_t DefaultMaxBytes = 1 << 20;

  explicit EventLog(const std::filesystem::path& folder, uintmax_t maxBytes = DefaultMaxBytes)
      : _file(folder / "events.jsonl"), _oldFile(folder / "events.old.jsonl"), _maxBytes(maxBytes) {}

  // An event that cannot be written is dropped: measuring must never get in the way of playing.
  void Append(const std::string& service, const std::string& name, const Details& details = {}) const;

 private:
  std::filesystem::path _file;
  std::filesystem::path _oldFile;
  uintmax_t _maxBytes;
};

}  // namespace tumble
