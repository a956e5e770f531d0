#include "platform/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tumble {
namespace {

constexpr uintmax_t KiB = 1 << 10;
constexpr uintmax_t MiB = 1 << 20;

bool WriteToDisk(const std::filesystem::path& file, std::string_view content) {
  // A named pipe in its place is refused rather than waited for.
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return false;
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) break;
    if (written > 0) content.remove_prefix(static_cast<size_t>(written));
  }
  const bool isWhole = content.empty() && fsync(descriptor) == 0;
  return close(descriptor) == 0 && isWhole;
}

std::string SizeText(uintmax_t bytes) {
  if (bytes >= MiB && bytes % MiB == 0) return fmt::format("{} MiB", bytes / MiB);
  if (bytes >= KiB && bytes % KiB == 0) return fmt::format("{} KiB", bytes / KiB);
  return fmt::format("{} bytes", bytes);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something odd";
}

}  // namespace

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  if (this != &other) {
    if (_descriptor >= 0) close(_descriptor);
    _descriptor = std::exchange(other._descriptor, -1);
  }
  return *this;
}

OpenFile::~OpenFile() {
  if (_descriptor >= 0) close(_descriptor);
}

OpenFile OpenRegularFile(const std::filesystem::path& file, int flags) {
  // Looked at first, since even opening some devices does something; and again once open, in case the file
  // was swapped meanwhile. Without blocking, for a regular file, only the open itself differs.
  struct stat status {};
  const bool isThere = stat(file.c_str(), &status) == 0;
  if (isThere ? !S_ISREG(status.st_mode) : (flags & O_CREAT) == 0) return OpenFile();
  // A file that is made here is readable and writable for whom the file mode creation mask allows.
  constexpr mode_t Everyone = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
  OpenFile opened(open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, Everyone));
  if (opened && (fstat(opened.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode))) return OpenFile();
  return opened;
}

std::optional<std::string> FindMisfit(const std::filesystem::path& file, uintmax_t maxBytes) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return fmt::format("not to be looked at ({})", std::strerror(errno));
  }
  if (!S_ISREG(status.st_mode)) return fmt::format("{}, not a regular file", KindOf(status.st_mode));
  if (static_cast<uintmax_t>(status.st_size) > maxBytes) return "larger than " + SizeText(maxBytes);
  return std::nullopt;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file, uintmax_t maxBytes) {
  const OpenFile opened = OpenRegularFile(file, O_RDONLY);
  if (!opened) return std::nullopt;
  // Read to the end rather than to the size given, which a file of the kernel's gives as 0; and no further
  // than the bound, which a file that keeps growing would pass.
  std::string content;
  std::array<char, BUFSIZ> buffer;
  for (;;) {
    const ssize_t bytes = read(opened.Descriptor(), buffer.data(), buffer.size());
    if (bytes < 0 && errno == EINTR) continue;
    if (bytes < 0) return std::nullopt;
    if (bytes == 0) return content;
    content.append(buffer.data(), static_cast<size_t>(bytes));
    if (content.size() > maxBytes) return std::nullopt;
  }
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content) {
  const std::string draft = file.string() + ".new";
  if (WriteToDisk(draft, content) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

}  // namespace tumble
