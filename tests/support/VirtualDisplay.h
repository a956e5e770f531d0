#pragma once

#include "support/ChildProcess.h"
#include "support/ScopedVariable.h"

namespace tumble {

// An X server of the test's own. Windows opened meanwhile, also by child processes, appear on it.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& size = "600x1000");
  ~VirtualDisplay();

  // Runs xdotool to its end and gives what it printed.
  static std::string Do(std::vector<std::string> arguments);

 private:
  ChildProcess _server;
  ScopedVariable _display{"DISPLAY", std::nullopt};
  ScopedVariable _driver{"SDL_VIDEODRIVER", "x11"};
};

}  // namespace tumble
