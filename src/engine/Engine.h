#pragma once

#include <cstdint>
#include <filesystem>

namespace tumble {

struct EngineSettings {
  std::filesystem::path ResourceRoot;
  uint64_t Seed = 0;
};

// The engine, of which one exists at a time; all its systems end with it. It is handed its frame times and
// its seed, and needs no window: the same seed, steps and input give the same run.
class Engine {
 public:
  explicit Engine(const EngineSettings& settings);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Runs one frame, all but the drawing.
  void Step(float realSeconds);
  // The application goes to the background (true) or returns (false).
  void SetPaused(bool isPaused);
};

}  // namespace tumble
