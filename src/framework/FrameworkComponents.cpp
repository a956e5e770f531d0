#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/LQAudioManager.h"
#include "framework/LQVibrateManager.h"

namespace tumble {

void RegisterFrameworkComponents() {
  ComponentRegistry::Add<LQAudioManager>("LQAudioManager");
  ComponentRegistry::Add<LQVibrateManager>("LQVibrateManager");
}

}  // namespace tumble
