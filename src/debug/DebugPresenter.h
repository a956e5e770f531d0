#pragma once

#include "debug/Menu.h"
#include "engine/core/Input.h"
#include "framework/LQSingletonComponent.h"

namespace tumble::DebugMenu {

// Starts the main menu on its node and works it from the keyboard: the keys 1 to 9 and the colon open a
// submenu, Space closes the open list, and R reloads the scene.
class DebugPresenter : public LQSingletonComponent<DebugPresenter> {
 public:
  void OnClickKeyBoard(Key code);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Node* OpenList() const;

  Ref<MainMenu> _menu;
};

}  // namespace tumble::DebugMenu
