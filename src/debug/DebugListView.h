#pragma once

#include "debug/DebugItem.h"
#include "engine/ui/ScrollList.h"

namespace tumble::DebugMenu {

// A scrolling list of items. It serves one action and then closes.
class DebugListView : public Component {
 public:
  // Closes this list first, so that the submenu's can take its place.
  void AddMenu(std::string title, Action callback);

  // These run the action first. In order: a plain item, a switch, a number to type, plus and minus.
  DebugItem& AddItem(std::string title, Action callback);
  void AddItem(std::string title, BoolAction callback, bool isOn);
  void AddItem(std::string title, IntAction callback);
  DebugItem& AddItem(std::string title, BoolAction callback);

  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  template <class Callback>
  auto ThenClose(Callback callback);

  Ref<ScrollList> _scroll;
  Ref<Button> _closeBtn;
};

}  // namespace tumble::DebugMenu
