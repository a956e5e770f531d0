#include "platform/desktop/StopNotice.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/VideoSystem.h"

namespace tumble {
namespace {

constexpr std::array EndingSignals = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t boxGroup = 0;

// The box does not wrap its text, and a line wider than the screen loses both its ends, where the cause and
// the file stand. Lines break between words, and a long path also after any of its slashes.
std::string WrapForBox(const std::string& text) {
  constexpr size_t LineLength = 72;
  std::string wrapped;
  std::string line;
  for (const char c : text) {
    line += c;
    if (line.size() < LineLength) continue;
    // After the last space or slash, or else where the line is full.
    const size_t space = line.find_last_of(' ');
    const size_t slash = line.find_last_of('/');
    const size_t last = space == line.npos ? slash : slash == line.npos ? space : std::max(space, slash);
    const size_t cut = last == line.npos || last == 0 ? line.size() : last + 1;
    std::string head = line.substr(0, cut);
    if (head.back() == ' ') head.pop_back();
    wrapped += head + '\n';
    line.erase(0, cut);
  }
  return wrapped + line;
}

void CloseBox(int) {
  if (boxGroup > 0) kill(-boxGroup, SIGKILL);
}

bool ShowBox(const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GameTitle, WrapForBox(text).c_str(), nullptr) == 0;
}

sigset_t EndingSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : EndingSignals) sigaddset(&set, signal);
  return set;
}

// While the box is shown, a signal that would end the game closes the box instead, and the game then ends as
// when the player closes it. Signals that whoever started the game ignores stay ignored. They wait until the
// box's process is known.
class BoxClosingSignals {
 public:
  BoxClosingSignals() {
    const sigset_t ending = EndingSet();
    sigprocmask(SIG_BLOCK, &ending, &_usualMask);
    struct sigaction closing {};
    closing.sa_handler = CloseBox;
    sigemptyset(&closing.sa_mask);
    for (size_t i = 0; i < EndingSignals.size(); ++i) {
      sigaction(EndingSignals[i], nullptr, &_usual[i]);
      if (_usual[i].sa_handler != SIG_IGN) sigaction(EndingSignals[i], &closing, nullptr);
    }
  }
  BoxClosingSignals(const BoxClosingSignals&) = delete;
  BoxClosingSignals& operator=(const BoxClosingSignals&) = delete;
  ~BoxClosingSignals() { Restore(); }

  // In the box's process, which is ended from outside.
  void Restore() const {
    for (size_t i = 0; i < EndingSignals.size(); ++i) sigaction(EndingSignals[i], &_usual[i], nullptr);
    sigprocmask(SIG_SETMASK, &_usualMask, nullptr);
  }
  void Unblock() const {
    const sigset_t ending = EndingSet();
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
  }

 private:
  std::array<struct sigaction, EndingSignals.size()> _usual{};
  sigset_t _usualMask{};
};

}  // namespace

bool ShowStopNotice(std::string reason) {
  if (!reason.empty()) reason[0] = static_cast<char>(SDL_toupper(reason[0]));
  reason += '.';

  // SDL shows the box from a process of its own, which would stay on the screen after the game had ended. So
  // the box is shown from a child of the game's, in a process group of its own, which the game ends with all
  // that it started. The box needs no video system of the game's: it opens a connection to the display of
  // its own.
  const BoxClosingSignals signals;
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    signals.Restore();
    _exit(ShowBox(reason) ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  if (child < 0) {
    signals.Restore();
    return ShowBox(reason);
  }
  // Also here, so that the group exists before a signal could be sent to it.
  setpgid(child, child);
  boxGroup = child;
  signals.Unblock();
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  boxGroup = 0;
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace tumble
