#include "platform/Files.h"

#include <array>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace tumble {
namespace {

bool WriteToDisk(const std::filesystem::path& file, std::string_view content) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return false;
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) break;
    if (written > 0) content.remove_prefix(static_cast<size_t>(written));
  }
  const bool isWhole = content.empty() && fsync(descriptor) == 0;
  return close(descriptor) == 0 && isWhole;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rbe"), std::fclose);
  if (!stream) return std::nullopt;
  std::string content;
  std::array<char, BUFSIZ> buffer;
  while (!std::feof(stream.get()) && !std::ferror(stream.get())) {
    content.append(buffer.data(), std::fread(buffer.data(), 1, buffer.size(), stream.get()));
  }
  if (std::ferror(stream.get())) return std::nullopt;
  return content;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content) {
  const std::string draft = file.string() + ".new";
  if (WriteToDisk(draft, content) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

}  // namespace tumble
