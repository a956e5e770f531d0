/*
 * Finds the main menu on its own node at the first frame, then turns each frame's key presses into
 * opening a submenu, closing the open list or reloading the scene.
 */
#include "debug/DebugPresenter.h"

#include "debug/SceneJump.h"
#include "framework/Service.h"

namespace tumble::DebugMenu {
namespace {

constexpr Key FirstMenuKey{'1'};
// The colon follows '9' in ASCII, so it gives index 9, the tenth menu, as '1' gives index 0.
constexpr Key LastMenuKey{':'};
constexpr Key ReloadKey{'r'};

}  // namespace

void DebugPresenter::OnClickKeyBoard(Key code) {
  if (code < FirstMenuKey || code > LastMenuKey || OpenList()) return;
  const size_t index = static_cast<size_t>(code) - static_cast<size_t>(FirstMenuKey);
  if (index < _menu->Menus.size()) _menu->Menus[index]->Show();
}

void DebugPresenter::OnFirstFrame() {
  _menu = GetNode().Get<MainMenu>();
  _menu->Init();
}

void DebugPresenter::OnFrame() {
  // A full-screen ad takes all input.
  if (Service::Ad()->IsFullScreenAdUp()) return;

  for (const Key key : Input::PressedKeys()) OnClickKeyBoard(key);
  if (Input::WasPressed(Key::Space) && OpenList()) OpenList()->Destroy();
  if (Input::WasPressed(ReloadKey)) ReloadScene();
}

Node* DebugPresenter::OpenList() const {
  // The first child of Root counts as the open list, so Root should hold nothing but lists.
  const auto& lists = _menu->Root->Children();
  return lists.empty() ? nullptr : lists.front().get();
}

}  // namespace tumble::DebugMenu
