#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/desktop/TempDirectory.h"

namespace tumble {

// Another program, started with this process's environment and killed with the object if it still runs.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  bool IsRunning();
  void Signal(int signal);
  // The exit status, or 128 plus the signal that ended it; nothing when it does not end.
  std::optional<int> Wait();

  std::string Output() const;
  std::string Errors() const;

 private:
  // Also its working folder.
  TempDirectory _streams;
  pid_t _id = 0;
  std::optional<int> _status;
};

// Waits in real time, long enough for a busy machine. False when the condition never holds.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, int seconds = 60);

// An executable that was built beside the tests.
std::string BuiltProgram(const std::string& name);

}  // namespace tumble
