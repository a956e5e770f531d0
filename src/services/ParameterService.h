#pragma once

#include <string_view>

namespace tumble {

// The tuning numbers of the master data.
class ParameterService {
 public:
  // 0 for an unknown key. It scans the table, so fetch a value at set-up and not every frame.
  float GetParam(std::string_view key) const;
};

}  // namespace tumble
