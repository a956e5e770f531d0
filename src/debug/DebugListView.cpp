/*
 * Adds rows to the scroll list from templates and makes each one close the list when it is used.
 * Item rows go through ThenClose, which runs the action and then destroys the list's node; menu
 * rows destroy the node first. The close button destroys it without running any row's action.
 */
#include "debug/DebugListView.h"

#include "debug/DebugTemplate.h"
#include "engine/scene/Fields.h"
#include "framework/LQUtil.h"

namespace tumble::DebugMenu {

template <class Callback>
auto DebugListView::ThenClose(Callback callback) {
  // Taking any number of values lets one wrapper serve actions with no argument, a bool or an int.
  return [this, callback = std::move(callback)](auto... values) {
    LQUtil::SafeCall(callback, values...);
    GetNode().Destroy();
  };
}

void DebugListView::AddMenu(std::string title, Action callback) {
  InstantiateDebugTemplate<DebugItem>("DebugItem", &_scroll->Content())
      .Init(std::move(title), [this, callback] {
        GetNode().Destroy();
        // Called directly and not through SafeCall, so the callback must hold a function.
        callback();
      });
}

DebugItem& DebugListView::AddItem(std::string title, Action callback) {
  auto& item = InstantiateDebugTemplate<DebugItem>("DebugItem", &_scroll->Content());
  item.Init(std::move(title), ThenClose(std::move(callback)));
  return item;
}

void DebugListView::AddItem(std::string title, BoolAction callback, bool isOn) {
  auto& item = InstantiateDebugTemplate<DebugToggleItem>("DebugToggleItem", &_scroll->Content());
  item.Init(std::move(title), ThenClose(std::move(callback)), isOn);
}

void DebugListView::AddItem(std::string title, IntAction callback) {
  auto& item = InstantiateDebugTemplate<DebugInputFIeldItem>("DebugInputFIeldItem", &_scroll->Content());
  // The wrapper accepts any arguments, so naming IntAction is what picks this row's own Init over
  // the inherited one that takes an Action.
  item.Init(std::move(title), IntAction(ThenClose(std::move(callback))));
}

DebugItem& DebugListView::AddItem(std::string title, BoolAction callback) {
  auto& item = InstantiateDebugTemplate<DebugChangeValueItem>("DebugChangeValueItem", &_scroll->Content());
  item.Init(std::move(title), BoolAction(ThenClose(std::move(callback))));
  return item;
}

void DebugListView::Describe(Fields& fields) {
  fields("scroll", _scroll);
  fields("close_btn", _closeBtn);
}

void DebugListView::OnFirstFrame() {
  _closeBtn->OnClick().Subscribe(*this, [this] { GetNode().Destroy(); });
}

}  // namespace tumble::DebugMenu
