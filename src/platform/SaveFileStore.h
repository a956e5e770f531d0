#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tumble {

// Typed entries in small files. An address is either a file's path, "?tag=" and a tag, or a bare key, which
// names an entry of the store's own file.
class SaveFileStore {
 public:
  using Entry = std::variant<bool, int64_t, std::string>;

  // Thousands of times what a few settings take. A file is read whole, and a larger one is not read, as if it
  // were damaged; whoever vets a file of the store holds it to the same size.
  static constexpr uintmax_t MaxFileBytes = 1 << 20;

  virtual ~SaveFileStore() = default;

  bool Exists(const std::string& address) const { return Find(address).has_value(); }

  // Nothing when the entry is absent, of another type, or in a file that cannot be read.
  template <class T>
  std::optional<T> Load(const std::string& address) const {
    const auto entry = Find(address);
    if (!entry || !std::holds_alternative<T>(*entry)) return std::nullopt;
    return std::get<T>(*entry);
  }

  // False when the file cannot be written, or cannot be read; it then stays as it was.
  virtual bool Save(const std::string& address, const Entry& entry) = 0;

 private:
  virtual std::optional<Entry> Find(const std::string& address) const = 0;
};

}  // namespace tumble
