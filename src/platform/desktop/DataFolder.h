#pragma once

#include <filesystem>

namespace tumble {

// The folder for what the game stores, locked against a second copy of the game while this object lives.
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
  std::filesystem::path _path;
  int _descriptor = -1;
};

}  // namespace tumble
