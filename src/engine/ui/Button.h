#pragma once

#include "engine/ui/Pressable.h"

namespace tumble {

//   "Button": { "interactable": true }
class Button : public Pressable {
 public:
  const Subject<>& OnClick() const { return _clicked; }
  void RemoveAllListeners() { _clicked.Dispose(); }

 private:
  void Click() override { _clicked.Emit(); }

  Subject<> _clicked;
};

}  // namespace tumble
