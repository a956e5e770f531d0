#pragma once

#include <string>

namespace tumble {

// A random (version 4) identifier in the usual five groups. It does not follow the game's seed.
std::string MakeUuid();

}  // namespace tumble
