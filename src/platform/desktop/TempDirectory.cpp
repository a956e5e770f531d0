/*
 * Makes a uniquely named folder under the system's temporary path and deletes the whole tree with
 * the object.
 */
#include "platform/desktop/TempDirectory.h"

#include <cstdlib>
#include <fstream>

namespace tumble {

TempDirectory::TempDirectory() {
  std::string name = std::filesystem::temp_directory_path() / "tumble-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  _path = name;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  remove_all(_path, ignored);
}

void TempDirectory::Write(const std::filesystem::path& name, std::string_view content) const {
  create_directories((_path / name).parent_path());
  std::ofstream(_path / name, std::ios::binary) << content;
}

}  // namespace tumble
