#include "platform/desktop/DataFolder.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace tumble {
namespace {

constexpr const char* LockName = "lock";

// Without the separator at the end, so that the folder is its own last part.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = absolute(path).lexically_normal();
  return folder.has_filename() ? folder : folder.parent_path();
}

// An empty or relative value counts as none, as the base directory rules say.
std::optional<std::filesystem::path> FolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !std::filesystem::path(value).is_absolute()) return std::nullopt;
  return value;
}

std::filesystem::path PerUserFolder() {
  std::optional<std::filesystem::path> data = FolderIn("XDG_DATA_HOME");
  if (const auto home = FolderIn("HOME"); !data && home) data = *home / ".local/share";
  if (!data) throw std::runtime_error("no data folder, since HOME names none; name one with --data-dir");
  return FolderOf(*data / "tumble-trek");
}

// The outermost folder on the way to this one that does not exist yet.
std::filesystem::path FirstMissing(const std::filesystem::path& folder) {
  std::filesystem::path missing;
  std::error_code error;
  for (std::filesystem::path on = folder; !exists(on, error) && !error && on != on.parent_path();
       on = on.parent_path()) {
    missing = on;
  }
  return missing;
}

[[noreturn]] void FailToWrite(const std::filesystem::path& folder, int error) {
  throw std::runtime_error(
      fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(error)));
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path, std::span<const KeptFile> files) {
  const bool isPerUser = path.empty();
  _path = isPerUser ? PerUserFolder() : FolderOf(path);
  _madeFolder = FirstMissing(_path);

  try {
    std::error_code error;
    create_directories(_path, error);
    if (error) FailToWrite(_path, error.value());
    // The base directory rules ask this of the folders that are made below theirs.
    for (std::filesystem::path folder = _path; isPerUser && !_madeFolder.empty();
         folder = folder.parent_path()) {
      permissions(folder, std::filesystem::perms::owner_all, error);
      if (folder == _madeFolder) break;
    }
    if (access(_path.c_str(), R_OK | W_OK | X_OK) != 0) FailToWrite(_path, errno);
    Vet(files);
    Lock();
  } catch (...) {
    TakeBackWhatItMade();
    throw;
  }
}

DataFolder::~DataFolder() { TakeBackWhatItMade(); }

void DataFolder::Vet(std::span<const KeptFile> files) const {
  const auto vet = [this](const KeptFile& file) {
    if (const auto misfit = FindMisfit(_path / file.Name, file.MaxBytes)) {
      throw std::runtime_error(
          fmt::format("cannot use the data folder {}: its {} is {}", _path.string(), file.Name, *misfit));
    }
  };
  // The lock is never read, so its size does not matter.
  vet({LockName, UINTMAX_MAX});
  for (const KeptFile& file : files) vet(file);
}

void DataFolder::Lock() {
  const std::filesystem::path file = _path / LockName;
  for (;;) {
    // The lock goes with the process, however that ends, and is not handed down to a browser that it starts.
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    _madeLock = _descriptor >= 0;
    if (!_madeLock && errno == EEXIST) {
      // Not even a lock that has turned into a named pipe since it was looked at is waited for.
      _descriptor = open(file.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      // A copy that was leaving has just taken its file away.
      if (_descriptor < 0 && errno == ENOENT) continue;
    }
    if (_descriptor < 0) FailToWrite(_path, errno);

    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
      // Any other failure means a file system without locks, which is no reason to keep the player out.
      if (errno != EWOULDBLOCK) return;
      close(std::exchange(_descriptor, -1));
      _madeLock = false;
      throw std::runtime_error(
          fmt::format("the data folder {} is in use by another copy of the game", _path.string()));
    }
    // Or it took the file away just before this copy locked it, and a third copy may hold the new one.
    if (IsLockedFileNamed(file)) return;
    close(std::exchange(_descriptor, -1));
  }
}

bool DataFolder::IsLockedFileNamed(const std::filesystem::path& file) const {
  struct stat locked {};
  struct stat named {};
  return fstat(_descriptor, &locked) == 0 && stat(file.c_str(), &named) == 0 &&
         locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

void DataFolder::TakeBackWhatItMade() {
  // Still locked, so that no copy that starts meanwhile can hold the file that goes.
  std::error_code error;
  if (_madeLock) remove(_path / LockName, error);
  if (_descriptor >= 0) close(std::exchange(_descriptor, -1));

  // A folder that holds anything stays, and so do those around it.
  if (_madeFolder.empty()) return;
  for (std::filesystem::path folder = _path; remove(folder, error) && folder != _madeFolder;)
    folder = folder.parent_path();
}

}  // namespace tumble
