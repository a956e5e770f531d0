#pragma once

#include <filesystem>

namespace tumble {

// The folder for what the game stores, locked against a second copy of the game while this object lives. It
// takes away the lock file that it made, and the folders that it made while they are empty, so that a start
// which is refused after taking the folder leaves it as it was.
class DataFolder {
 public:
  // Makes the folder if need be; an empty path means the per-user one. Throws when it cannot be written or is
  // in use.
  explicit DataFolder(const std::filesystem::path& path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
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
