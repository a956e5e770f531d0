/*
 * Adds the debug menu's component classes to the engine's ComponentRegistry, each under a string
 * name. The presenter, the list and its rows use their bare class names, while the main menu and
 * the submenus carry the prefix "DebugMenu." before theirs. The strings stand apart from the
 * classes, so renaming a class leaves its registered name as it was.
 */
#include "debug/DebugComponents.h"

#include "debug/DebugMenuPlace.h"
#include "debug/Submenus.h"
#include "debug/TimeMenus.h"
#include "engine/scene/ComponentRegistry.h"

namespace tumble {

void RegisterDebugComponents() {
  using namespace DebugMenu;
  ComponentRegistry::Add<DebugMenuPlace>("DebugMenuPlace");
  ComponentRegistry::Add<DebugPresenter>("DebugPresenter");
  ComponentRegistry::Add<DebugListView>("DebugListView");
  ComponentRegistry::Add<DebugItem>("DebugItem");
  ComponentRegistry::Add<DebugToggleItem>("DebugToggleItem");
  ComponentRegistry::Add<DebugInputFIeldItem>("DebugInputFIeldItem");
  ComponentRegistry::Add<DebugChangeValueItem>("DebugChangeValueItem");

  ComponentRegistry::Add<MainMenu>("DebugMenu.MainMenu");
  ComponentRegistry::Add<Crashlytics>("DebugMenu.Crashlytics");
  ComponentRegistry::Add<InGame>("DebugMenu.InGame");
  ComponentRegistry::Add<Ad>("DebugMenu.Ad");
  ComponentRegistry::Add<Player>("DebugMenu.Player");
  ComponentRegistry::Add<Time>("DebugMenu.Time");
  ComponentRegistry::Add<ManualTimeMenu>("DebugMenu.ManualTimeMenu");
  ComponentRegistry::Add<MasterData>("DebugMenu.MasterData");
}

}  // namespace tumble
