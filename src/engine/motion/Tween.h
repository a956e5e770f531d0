#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Node.h"

namespace tumble {

enum class LoopMode { Restart, Yoyo };

// A handle to a value that changes over scaled game time:
//
//   Tween::Move(node, target, 0.5f).SetEase(Ease::Linear).OnComplete([this] { Arrive(); });
//
// A tween starts by itself, from the value that it finds in the next frame, and ends with what it moves. The
// ease is OutQuad unless set. Of two tweens on one property the newer wins. A duration of 0 completes at
// once.
class Tween {
 public:
  // Shows the tween at an eased progress.
  using Apply = std::function<void(float)>;
  static constexpr int Forever = -1;

  Tween() = default;

  static Tween Move(Node& node, Vec3 worldPosition, float seconds);
  static Tween MoveBy(Node& node, Vec3 worldOffset, float seconds);
  // A move that rises once by `height` above the straight path.
  static Tween Jump(Node& node, Vec3 worldPosition, float height, float seconds);
  // To Euler angles, the shortest way round.
  static Tween Rotate(Node& node, Vec3 degrees, float seconds);
  static Tween RotateLocal(Node& node, Vec3 degrees, float seconds);
  static Tween Scale(Node& node, Vec3 localScale, float seconds);
  static Tween ScaleX(Node& node, float localScaleX, float seconds);

  template <class T>
  static Tween Fill(T& image, float fill, float seconds) {
    return Value(
        image, [&image] { return image.Fill(); }, [&image](float now) { image.SetFill(now); }, fill, seconds);
  }

  template <class T>
  static Tween Fade(T& widget, float alpha, float seconds) {
    return Value(
        widget, [&widget] { return widget.Alpha(); }, [&widget](float now) { widget.SetAlpha(now); }, alpha,
        seconds);
  }

  template <class T, class Get, class Set>
  static Tween Value(Owner& owner, Get get, Set set, T to, float seconds) {
    return Custom(owner, seconds, [=]() -> Apply {
      return
          [=, from = T(get())](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
    });
  }

  // `begin` is called when the tween first moves.
  static Tween Custom(Owner& owner, float seconds, std::function<Apply()> begin);

  // Plays the given tweens one after the other. Unlike a single tween, it waits for Play.
  static Tween Sequence(Owner& owner, const std::vector<Tween>& steps);
  Tween Play() const;

  Tween SetEase(Ease ease) const;
  // `count` passes in all, or Forever. With Yoyo every second pass runs backward.
  Tween SetLoops(int count, LoopMode mode) const;
  // Runs at once if the tween is complete already, and never if it is killed.
  Tween OnComplete(Action action) const;

  // Stops it where it is. Harmless on an empty or finished tween.
  void Kill() const;
  bool IsActive() const;
  // For co_await: over when the tween has completed or was killed.
  Wait Finished() const;

  static void AdvanceAll();

 private:
  class State;
  explicit Tween(std::shared_ptr<State> state) : _state(std::move(state)) {}
  static Tween Prepare(Owner& owner, float seconds, std::function<Apply()> begin);

  std::shared_ptr<State> _state;
};

}  // namespace tumble
