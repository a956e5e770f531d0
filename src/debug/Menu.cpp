/*
 * Creates each menu's list from the DebugList template under Root, and fills the main list with
 * one row for each submenu.
 */
#include "debug/Menu.h"

#include "debug/DebugTemplate.h"
#include "engine/scene/Fields.h"

namespace tumble::DebugMenu {

void Menu::Hide() {
  if (_list) _list->Destroy();
}

DebugListView& Menu::CreateList() {
  _list = InstantiateDebugTemplate<DebugListView>("DebugList", Root);
  return *_list;
}

void Menu::Describe(Fields& fields) { fields("root", Root); }

void MainMenu::Init() {
  _btn->OnClick().Subscribe(*this, [this] { Show(); });
}

void MainMenu::Show() {
  DebugListView& list = CreateList();
  for (const Ref<Menu>& menu : Menus) {
    // Done before any row can be pressed, so a submenu opened from here puts its list under the
    // same node.
    menu->SetRoot(Root);
    list.AddMenu(menu->Title, [menu] { menu->Show(); });
  }
}

void MainMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  fields("btn", _btn);
  fields("menus", Menus);
}

}  // namespace tumble::DebugMenu
