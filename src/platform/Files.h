#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tumble {

// The most that a file which is read whole may hold unless its reader says otherwise: far more than any of
// the game's own, and little enough that a file which is not one of them cannot fill the memory.
inline constexpr uintmax_t LargestFileRead = uintmax_t{64} << 20;

// An open file, closed with the object.
class OpenFile {
 public:
  explicit OpenFile(int descriptor = -1) : _descriptor(descriptor) {}
  OpenFile(OpenFile&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  OpenFile& operator=(OpenFile&& other) noexcept;
  ~OpenFile();

  explicit operator bool() const { return _descriptor >= 0; }
  int Descriptor() const { return _descriptor; }

 private:
  int _descriptor;
};

// Opens a regular file with these flags of open(), following links, or makes one with O_CREAT. Anything else
// (a folder, a named pipe, a device) gives an empty one and is never waited for, as a pipe would be until
// something wrote to it.
OpenFile OpenRegularFile(const std::filesystem::path& file, int flags);

// Why a file that is read as data cannot be, in a few words such as "a named pipe, not a regular file" or
// "larger than 64 KiB". Nothing when the file is absent or fit. Links are followed.
std::optional<std::string> FindMisfit(const std::filesystem::path& file,
                                      uintmax_t maxBytes = LargestFileRead);

// Nothing when the file is absent, cannot be read to its end, or is no regular file of at most `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& file, uintmax_t maxBytes = LargestFileRead);

// Whenever the process or the machine stops, the file is the whole old one or the whole new one. Only its
// owner may read it. False when it could not be written; the old file is then untouched.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace tumble
