#pragma once

#include <string_view>

namespace tumble {

// A number from the parameter table; 0 when the table lacks it.
float Param(std::string_view key);
// The same as a count.
int CountParam(std::string_view key);

}  // namespace tumble
