#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tumble {

// The files that ship with the game beside its resources.
class PackagedFiles {
 public:
  virtual ~PackagedFiles() = default;

  // The bytes of the file at a path below the package's root; nothing when it cannot be read.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
};

}  // namespace tumble
