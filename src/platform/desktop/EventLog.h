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

  // Looks at the files once: when either is there but is no regular file, nothing is written at all.
  explicit EventLog(const std::filesystem::path& folder, uintmax_t maxBytes = DefaultMaxBytes);

  // An event that cannot be written is dropped: measuring must never get in the way of playing. It is
  // written whole or not at all.
  void Append(const std::string& service, const std::string& name, const Details& details = {}) const;

  // Why no event is written down, for a report; empty while they are.
  const std::string& Misfit() const { return _misfit; }

 private:
  void Write(const std::string& line) const;

  std::filesystem::path _file;
  std::filesystem::path _oldFile;
  uintmax_t _maxBytes;
  std::string _misfit;
};

}  // namespace tumble
