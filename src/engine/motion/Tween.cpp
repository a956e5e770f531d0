/*
 * Runs tweens as tasks on the game clock. The factories build a function that reads the starting
 * value and returns an Apply; Prepare wraps it in a State shared by the handle, the owner and the
 * task list. Play sets the start time, and from then on Resume turns elapsed time into a pass and
 * a progress, which Show eases and applies. A sequence is itself such a tween, whose Apply shows
 * its steps at their own times.
 */
#include "engine/motion/Tween.h"

#include <cmath>
#include <ranges>

#include "engine/core/GameTime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Systems.h"

namespace tumble {
namespace {

struct Tweens : TaskList {};

template <class Get, class Set>
Tween Turn(Node& node, Get get, Set set, Vec3 degrees, float seconds) {
  // The outer function runs at the first showing, so `from` is the rotation at that moment and not
  // at the call.
  return Tween::Custom(node, seconds, [=, &node]() -> Tween::Apply {
    return [=, &node, from = (node.*get)(), to = FromEuler(degrees)](float progress) {
      (node.*set)(glm::slerp(from, to, progress));
    };
  });
}

}  // namespace

class Tween::State : public Task {
 public:
  // A negative duration counts as 0.
  State(float seconds, std::function<Apply()> begin)
      : Duration(seconds > 0 ? seconds : 0), _begin(std::move(begin)) {}

  void Play() {
    _startedAt = GameTime::Now();
    // A duration of 0 completes right here, before the caller can chain anything to the handle. A
    // killed tween does not complete.
    if (Duration == 0 && !_isOver) Complete();
  }

  void Resume() override {
    // Nothing moves before Play, in the very moment of the start, or while game time stands still.
    if (!_startedAt || GameTime::Now() == *_startedAt || GameTime::Delta() == 0) return;
    // Three loops of 0.5 seconds begun at 2 complete at 3.5.
    if (Loops != Forever && GameTime::HasReached(*_startedAt + double{Duration} * Loops)) return Complete();
    // In that example 2.7 gives 1.4 passes, which is pass 1 at progress 0.4. With Yoyo that pass
    // runs backward and shows 0.6.
    const double passes = (GameTime::Now() - *_startedAt) / Duration;
    ShowPass(std::floor(passes), static_cast<float>(passes - std::floor(passes)));
  }

  void Show(float progress) {
    // The starting value is read once, and later passes begin from it again.
    if (!_apply) _apply = _begin();
    _apply(Eased(Easing, progress));
  }

  void OnComplete(Action action) {
    if (_isComplete) return action();
    _onComplete += std::move(action);
  }

  // Leaves _isComplete unset, which is what keeps the callbacks of a killed tween from running.
  void End() override { _isOver = true; }
  bool IsActive() const override { return !_isOver; }
  bool HasBegun() const { return static_cast<bool>(_apply); }

  const float Duration;
  Ease Easing = Ease::OutQuad;
  int Loops = 1;
  LoopMode Mode = LoopMode::Restart;
  std::shared_ptr<const bool> IsOwnerAlive;

 private:
  void ShowPass(double pass, float progress) {
    const bool isBackward = Mode == LoopMode::Yoyo && std::fmod(pass, 2) == 1;
    Show(isBackward ? 1 - progress : progress);
  }

  void Complete() {
    // Passes count from 0. It shows the exact end, which with Yoyo and an even count is the
    // starting value.
    ShowPass(Loops - 1, 1);
    // Set before the callbacks run, so that they already find the tween over, and one added by
    // them runs at once.
    _isOver = _isComplete = true;
    std::exchange(_onComplete, {})();
  }

  std::function<Apply()> _begin;
  Apply _apply;
  Action _onComplete;
  std::optional<double> _startedAt;
  bool _isOver = false;
  bool _isComplete = false;
};

Tween Tween::Move(Node& node, Vec3 worldPosition, float seconds) {
  return Value(
      node, [&node] { return node.Position(); }, [&node](Vec3 now) { node.SetPosition(now); }, worldPosition,
      seconds);
}

Tween Tween::MoveBy(Node& node, Vec3 worldOffset, float seconds) {
  return Custom(node, seconds, [=, &node]() -> Apply {
    // Each step is measured from the start, so the offset does not add up from frame to frame.
    return [=, &node, from = node.Position()](float progress) {
      node.SetPosition(from + worldOffset * progress);
    };
  });
}

Tween Tween::Jump(Node& node, Vec3 worldPosition, float height, float seconds) {
  return Custom(node, seconds, [=, &node]() -> Apply {
    return [=, &node, from = node.Position()](float progress) {
      // A parabola that is 0 at both ends and peaks halfway: a height of 2 gives 1.5 at progress
      // 0.25 and 2 at 0.5.
      const float rise = 4 * height * progress * (1 - progress);
      node.SetPosition(glm::mix(from, worldPosition, progress) + AxisY * rise);
    };
  });
}

Tween Tween::Rotate(Node& node, Vec3 degrees, float seconds) {
  return Turn(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Tween::RotateLocal(Node& node, Vec3 degrees, float seconds) {
  return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds);
}

Tween Tween::Scale(Node& node, Vec3 localScale, float seconds) {
  return Value(
      node, [&node] { return node.LocalScale(); }, [&node](Vec3 now) { node.SetLocalScale(now); }, localScale,
      seconds);
}

Tween Tween::ScaleX(Node& node, float localScaleX, float seconds) {
  // Reads y and z anew each time, so changes made to them meanwhile are kept.
  const auto setX = [&node](float x) { node.SetLocalScale({x, node.LocalScale().y, node.LocalScale().z}); };
  return Value(
      node, [&node] { return node.LocalScale().x; }, setX, localScaleX, seconds);
}

Tween Tween::Custom(Owner& owner, float seconds, std::function<Apply()> begin) {
  return Prepare(owner, seconds, std::move(begin)).Play();
}

Tween Tween::Prepare(Owner& owner, float seconds, std::function<Apply()> begin) {
  const auto state = std::make_shared<State>(seconds, std::move(begin));
  state->IsOwnerAlive = owner.LifeSign();
  owner.Keep(state);
  // The task is listed but idle, as Resume does nothing until Play has set the start time.
  System<Tweens>().Add(state);
  return Tween(state);
}

Tween Tween::Sequence(Owner& owner, const std::vector<Tween>& steps) {
  std::vector<std::pair<float, std::shared_ptr<State>>> timeline;
  float total = 0;
  for (const Tween& step : steps) {
    // From here on the step moves only when the sequence shows it.
    if (!step.IsActive()) continue;
    // Ends the step's own run only. Show does not ask whether a tween is over, so the sequence can
    // still drive it.
    step.Kill();
    timeline.emplace_back(total, step._state);
    total += step._state->Duration;
  }

  const Apply show = [timeline, total](float progress) {
    const float time = progress * total;
    // Steps that lie ahead again are wound back first, so that those reached have the last word.
    for (const auto& [start, step] : timeline | std::views::reverse) {
      // This matters when a sequence loops. Only a step that has begun is wound back, since
      // showing another would read its starting value too early.
      if (start > time && step->HasBegun() && *step->IsOwnerAlive) step->Show(0);
    }
    for (const auto& [start, step] : timeline) {
      // Steps of 1 and 2 seconds start at 0 and 1. At 1.5 the first gets progress 1.5, which Eased
      // holds at 1, and the second gets 0.25.
      if (start <= time && *step->IsOwnerAlive) step->Show((time - start) / step->Duration);
    }
  };
  // Linear keeps the timeline even, as the steps apply their own eases.
  return Prepare(owner, total, [show] { return show; }).SetEase(Ease::Linear);
}

// Like the setters below, it needs a handle that holds a tween, whereas Kill and IsActive accept
// an empty one.
Tween Tween::Play() const {
  _state->Play();
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  _state->Easing = ease;
  return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  _state->Loops = count;
  _state->Mode = mode;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  _state->OnComplete(std::move(action));
  return *this;
}

void Tween::Kill() const {
  if (_state) _state->End();
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

Wait Tween::Finished() const {
  return Until([tween = *this] { return !tween.IsActive(); });
}

void Tween::AdvanceAll() { System<Tweens>().ResumeAll(); }

}  // namespace tumble
