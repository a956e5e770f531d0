#pragma once

#include <memory>

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/core/Subject.h"

namespace tumble {

class Component;
class Fields;
class Node;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

// A piece of behaviour or appearance on a node. Its hooks run only while it is enabled and its node is
// active; its other methods may be called at any time.
class Component : public Owner {
 public:
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  bool IsActiveAndEnabled() const;

  // Removes this component alone, at the end of the frame.
  void Destroy();

  // Per-frame streams. Like the hooks, they pause while the component is not active.
  Subscription EveryFrame(std::function<void()> action);
  Subscription EveryLateFrame(std::function<void()> action);

  // Lists the fields that a template may set, which are also the ones that a clone takes over:
  //   fields("depth", _depth);
  virtual void Describe(Fields&) {}

 protected:
  // Once, when the node is first active. The whole template or scene exists by then, references linked.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  // The application goes to the background (true) or returns (false).
  virtual void OnApplicationPause(bool) {}
  virtual void OnDisable() {}
  // Only after OnCreate has run.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class TemplateBuilder;
  friend class World;

  // Runs the hooks that a change of activity calls for.
  void FollowActivity();
  void Shutdown();
  bool TakesFrames() const;
  Subscription Stream(const Subject<>& frames, std::function<void()> action);

  Node* _node = nullptr;
  ComponentFactory _factory = nullptr;
  Subject<> _frame;
  Subject<> _lateFrame;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isRunning = false;
  bool _isStarted = false;
  bool _isShutDown = false;
};

}  // namespace tumble
