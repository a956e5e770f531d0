#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Window.h"

namespace CLI {
class App;
}

namespace tumble {

// How the game is to be run. A fresh one holds the build's defaults.
struct Options {
  Options();

  DesktopSettings Desktop;
  WindowSettings Window;
  // Without one, every run differs.
  std::optional<uint64_t> Seed;
};

// Reads a command line, program name first. Gives nothing when it has answered --help or --version, and
// throws for a bad option. A tool adds options of its own in `addOptions`.
std::optional<Options> ParseOptions(std::span<const char* const> arguments,
                                    const std::function<void(CLI::App&)>& addOptions = {});

}  // namespace tumble
