#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tumble {

// A file that the game keeps in the data folder, and the most that it may hold: it is read whole, or by a
// library that would read whatever is there.
struct KeptFile {
  std::string Name;
  uintmax_t MaxBytes;
};

// The folder for what the game stores, locked against a second copy of the game while this object lives. It
// takes away the lock file that it made, and the folders that it made while they are empty, so that a start
// which is refused after taking the folder leaves it as it was.
class DataFolder {
 public:
  // Makes the folder if need be; an empty path means the per-user one. Throws when it cannot be written, is
  // in use, or holds one of these files, or a lock, that is not a regular file of at most its size: a named
  // pipe would hold the game until something wrote to it, and a link to a device would fill the memory. Links
  // to regular files are followed, since only a player makes them.
  explicit DataFolder(const std::filesystem::path& path, std::span<const KeptFile> files = {});
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  void Vet(std::span<const KeptFile> files) const;
  void Lock();
  bool IsLockedFileNamed(const std::filesystem::path& file) const;
  // Never another copy's lock, and no folder that holds anything.
  void TakeBackWhatItMade();

  std::filesystem::path _path;
  // The outermost of the folders that this object made; empty when it made none.
  std::filesystem::path _madeFolder;
  bool _madeLock = false;
  int _descriptor = -1;
};

}  // namespace tumble
