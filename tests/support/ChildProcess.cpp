/*
 * Starts a program through posix_spawnp in a temporary folder, where its two output streams become
 * files, and follows it until it ends. IsRunning is where the child is reaped and its status
 * stored. Signal, Wait and the destructor all go through it, so nothing is signalled once the
 * child has been reaped. Wait polls with Eventually and so gives up after that function's default
 * time.
 */
#include "support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"

namespace tumble {
namespace {
// Added to the number of the ending signal: a child ended by SIGKILL, which is 9, reports 137.
constexpr int SignalledStatus = 128;
constexpr std::chrono::milliseconds Nap(10);
}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  // These pointers borrow the strings of `command`, which outlive the spawn call. The null pointer
  // added next marks the end of the list.
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // File actions run in the order they were added, so the folder changes first and the relative
  // names below are created inside it.
  posix_spawn_file_actions_addchdir_np(&files, _streams.Path().c_str());
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "errors", O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  // As from a terminal, with nothing of the test runner's open, which would count against a limit of the
  // child's descriptors.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // Tests that were started in the background would hand down an ignored SIGINT.
  sigset_t everySignal;
  sigfillset(&everySignal);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &everySignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  const int error = posix_spawnp(&_id, arguments[0], &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawnp returns its error instead of setting errno. Throwing from the constructor means
  // the destructor does not run, so no signal goes out with no child behind `_id`.
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
}

bool ChildProcess::IsRunning() {
  // With WNOHANG, waitpid returns 0 while the child lives, and `_status` stays empty. Once it is
  // set, waitpid is not called again, since the system may give the id to another process.
  if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : SignalledStatus + WTERMSIG(status);
  }
  return !_status;
}

void ChildProcess::Signal(int signal) {
  if (IsRunning()) kill(_id, signal);
}

std::optional<int> ChildProcess::Wait() {
  return Eventually([this] { return !IsRunning(); }) ? _status : std::nullopt;
}

std::string ChildProcess::Output() const { return ReadFile(_streams.Path() / "output").value_or(""); }
std::string ChildProcess::Errors() const { return ReadFile(_streams.Path() / "errors").value_or(""); }

bool Eventually(const std::function<bool()>& condition, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    // The condition is tried before the clock is read, so it gets a last chance after the final
    // nap, and at least one try even with 0 seconds.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(Nap);
  }
  return true;
}

std::string BuiltProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace tumble
