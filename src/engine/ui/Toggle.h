#pragma once

#include "engine/ui/Pressable.h"

namespace tumble {

// A switch that a click flips. One node shows while it is on and, optionally, another while it is off.
//
//   "Toggle": { "is_on": false, "on_mark": "Check", "off_mark": null }
class Toggle : public Pressable {
 public:
  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  // Observes the present state first, and then the changes.
  Subscription Subscribe(Owner& owner, std::function<void(bool)> observer) const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { ShowMarks(); }
  void Click() override { SetOn(!_isOn); }
  void ShowMarks() const;

  bool _isOn = false;
  Ref<Node> _onMark;
  Ref<Node> _offMark;
  Subject<bool> _changed;
};

}  // namespace tumble
