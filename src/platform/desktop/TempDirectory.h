#pragma once

#include <filesystem>
#include <string_view>

namespace tumble {

// A fresh folder that is removed with the object, so that tools and tests stay off the player's own save.
class TempDirectory {
 public:
  TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  ~TempDirectory();

  const std::filesystem::path& Path() const { return _path; }
  // Makes the folders on the way.
  void Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path _path;
};

}  // namespace tumble
