#pragma once

namespace tumble {

// The ways in which the game can end itself.
class Process {
 public:
  virtual ~Process() = default;

  // The game finishes the frame, goes to the background, and ends.
  void Quit() { _isQuitting = true; }
  bool IsQuitting() const { return _isQuitting; }

  // Ends the process at once, as an access violation would, for trying out crash reports.
  virtual void Crash() = 0;

 private:
  bool _isQuitting = false;
};

}  // namespace tumble
