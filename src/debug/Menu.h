#pragma once

#include "debug/DebugListView.h"

namespace tumble::DebugMenu {

// The base of every debug menu: it builds its list anew each time it is shown.
class Menu : public Component {
 public:
  virtual void SetRoot(Node* root) { Root = root; }
  virtual void Show() {}
  virtual void Hide();
  virtual DebugListView& CreateList();

  void Describe(Fields& fields) override;

  // The node that the list is put under.
  Ref<Node> Root;
  // The label in the main list.
  std::string Title;

 private:
  Ref<DebugListView> _list;
};

// The list of the submenus.
class MainMenu : public Menu {
 public:
  void Init();
  void Show() override;

  void Describe(Fields& fields) override;

  // In the order of the list and of the number keys.
  std::vector<Ref<Menu>> Menus;

 private:
  Ref<Button> _btn;
};

}  // namespace tumble::DebugMenu
