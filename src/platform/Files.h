#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tumble {

// Nothing when the file is absent or cannot be read to its end.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Whenever the process or the machine stops, the file is the whole old one or the whole new one. Only its
// owner may read it. False when it could not be written; the old file is then untouched.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace tumble
