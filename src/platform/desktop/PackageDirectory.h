#pragma once

#include <filesystem>

namespace tumble {

// The folder of the files that ship with the game, found from the executable in a build or an installed tree.
std::filesystem::path PackageDirectory();

}  // namespace tumble
