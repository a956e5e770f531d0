#include "support/VirtualDisplay.h"

#include <csignal>

namespace tumble {

VirtualDisplay::VirtualDisplay(const std::string& size)
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"}) {
  // The server picks a free number and prints it once it is ready.
  const auto isReady = [this] { return _server.Output().ends_with('\n'); };
  if (!Eventually([&] { return isReady() || !_server.IsRunning(); }) || !isReady()) {
    throw std::runtime_error("Xvfb did not start: " + _server.Errors());
  }
  _display.Set(":" + std::to_string(std::stoi(_server.Output())));
}

VirtualDisplay::~VirtualDisplay() {
  // Killed outright, it would leave its socket behind.
  _server.Signal(SIGTERM);
  _server.Wait();
}

std::string VirtualDisplay::Do(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  ChildProcess tool(arguments);
  tool.Wait();
  return tool.Output();
}

}  // namespace tumble
