/*
 * Turns changes of the enabled flag, the node's activity and shutdown into hook calls.
 * FollowActivity compares the state that is wanted with `_isRunning` and runs the hooks that close
 * the gap.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ActiveSet.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tumble {

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  FollowActivity();
}

bool Component::IsActiveAndEnabled() const { return _isEnabled && !_isShutDown && _node->IsActiveInWorld(); }

void Component::Destroy() { System<World>().DestroyLater(*this); }

Subscription Component::EveryFrame(std::function<void()> action) { return Stream(_frame, std::move(action)); }

Subscription Component::EveryLateFrame(std::function<void()> action) {
  return Stream(_lateFrame, std::move(action));
}

Subscription Component::Stream(const Subject<>& frames, std::function<void()> action) {
  // The hook or an earlier stream may have switched the component off in this very frame.
  return frames.Subscribe(*this, [this, action = std::move(action)] {
    if (TakesFrames()) action();
  });
}

bool Component::TakesFrames() const { return _isRunning && _isStarted && !_node->IsDoomed(); }

void Component::FollowActivity() {
  // A disabled component is created too, once its node is active.
  if (!_isCreated && !_isShutDown && _node->IsActiveInWorld()) {
    _isCreated = true;
    OnCreate();
  }
  if (_isRunning == IsActiveAndEnabled()) return;
  // Flipped before the hooks run, so that a hook which calls SetEnabled compares against the new
  // state.
  _isRunning = !_isRunning;
  if (_isRunning) {
    ActiveSet<Component>::Add(*this);
    if (!_isStarted) System<World>().StartLater(*this);
    OnEnable();
  } else {
    ActiveSet<Component>::Remove(*this);
    OnDisable();
  }
}

void Component::Shutdown() {
  // With this flag set, FollowActivity can no longer create or enable the component, but still
  // disables one that is running.
  if (std::exchange(_isShutDown, true)) return;
  FollowActivity();
  if (_isCreated) OnDestroy();
  EndLife();
}

}  // namespace tumble
