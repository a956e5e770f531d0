#pragma once

#include "engine/ui/Pressable.h"

namespace tumble {

// A switch that a click flips. Its mark shows while it is on.
//
//   "Toggle": { "is_on": false, "on_mark": "Check" }
class Toggle : public Pressable {
 public:
  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  // Observes the present state first, and then the changes.
  Subscription Subscribe(Owner& owner, std::function<void(bool)> observer) const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { ShowMark(); }
  void Click() override { SetOn(!_isOn); }
  void ShowMark() const;

  bool _isOn = false;
  Ref<Node> _onMark;
  Subject<bool> _changed;
};

}  // namespace tumble
