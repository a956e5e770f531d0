#include "platform/desktop/DataFolder.h"

#include <cstring>
#include <memory>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace tumble {
namespace {

std::filesystem::path PerUserFolder() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, "tumble-trek"), SDL_free);
  if (!folder)
    throw std::runtime_error(fmt::format("no data folder ({}); name one with --data-dir", SDL_GetError()));
  return std::filesystem::path(folder.get()).parent_path();
}

[[noreturn]] void FailToWrite(const std::filesystem::path& folder, int error) {
  throw std::runtime_error(
      fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(error)));
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path)
    : _path(path.empty() ? PerUserFolder() : absolute(path)) {
  std::error_code error;
  create_directories(_path, error);
  if (error) FailToWrite(_path, error.value());
  if (access(_path.c_str(), R_OK | W_OK | X_OK) != 0) FailToWrite(_path, errno);

  // The lock goes with the process, however that ends, and is not handed down to a browser that it starts.
  _descriptor = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_descriptor < 0) FailToWrite(_path, errno);
  // Any other failure means a file system without locks, which is no reason to keep the player out.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw std::runtime_error(
        fmt::format("the data folder {} is in use by another copy of the game", _path.string()));
  }
}

DataFolder::~DataFolder() { close(_descriptor); }

}  // namespace tumble
