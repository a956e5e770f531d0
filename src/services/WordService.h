#pragma once

#include <string>
#include <string_view>

namespace tumble {

// The configuration texts of the master data.
class WordService {
 public:
  // Empty for an unknown key.
  std::string GetWord(std::string_view key) const;
};

}  // namespace tumble
