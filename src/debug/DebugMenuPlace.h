#pragma once

#include "debug/DebugPresenter.h"
#include "debug/DebugTemplate.h"
#include "platform/Platform.h"

namespace tumble::DebugMenu {

// Marks where a scene wants the debug menu. It stays empty unless the game was started for a developer.
class DebugMenuPlace : public Component {
  void OnCreate() override {
    if (Platform::Current().Settings.IsDeveloper)
      InstantiateDebugTemplate<DebugPresenter>("DebugMenu", &GetNode());
  }
};

}  // namespace tumble::DebugMenu
