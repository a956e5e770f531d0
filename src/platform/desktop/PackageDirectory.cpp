/*
 * Finds the shipped files from the running executable's real path, so the working directory does
 * not matter.
 */
#include "platform/desktop/PackageDirectory.h"

namespace tumble {

std::filesystem::path PackageDirectory() {
  const auto binaries = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto inBuildTree = binaries / "share/tumble-trek";
  // For a binary in /usr/bin without a share folder beside it, this gives /usr/share/tumble-trek.
  return exists(inBuildTree) ? inBuildTree : binaries.parent_path() / "share/tumble-trek";
}

}  // namespace tumble
