#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/LQAudioManager.h"
#include "framework/LQGameManager.h"
#include "framework/LQVibrateManager.h"

namespace tumble {

void RegisterFrameworkComponents() {
  ComponentRegistry::Add<LQAudioManager>("LQAudioManager");
  ComponentRegistry::Add<LQGameManager>("LQGameManager");
  ComponentRegistry::Add<LQVibrateManager>("LQVibrateManager");
}

}  // namespace tumble
