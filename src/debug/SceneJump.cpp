/*
 * Hides the bottom and rectangle banners and stops the music before loading a scene; a reload is a
 * jump to the active scene.
 */
#include "debug/SceneJump.h"

#include "engine/scene/Scenes.h"
#include "framework/LQAudioManager.h"
#include "framework/Service.h"

namespace tumble::DebugMenu {

void JumpToScene(std::string_view name) {
  Service::Ad()->HideBannerBottom();
  Service::Ad()->HideRectangleBanner();
  LQAudioManager::I()->StopBGM();
  Scenes::Load(name);
}

void ReloadScene() { JumpToScene(Scenes::ActiveName()); }

}  // namespace tumble::DebugMenu
