/*
 * Enters the framework's component types in the component registry, each under a string name.
 */
#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/BaseAnimator.h"
#include "framework/LQAudioManager.h"
#include "framework/LQGameManager.h"
#include "framework/LQPopupManager.h"
#include "framework/LQVibrateManager.h"
#include "framework/SafeAreaBounds.h"
#include "framework/TouchEventPanel.h"
#include "framework/WideScreenResize.h"

namespace tumble {

void RegisterFrameworkComponents() {
  // The names are literals, independent of the C++ identifiers: renaming a class leaves its
  // registered name as it was, and whatever looks a component up by name depends on the exact
  // spelling here.
  ComponentRegistry::Add<LQAudioManager>("LQAudioManager");
  ComponentRegistry::Add<LQGameManager>("LQGameManager");
  ComponentRegistry::Add<LQVibrateManager>("LQVibrateManager");
  ComponentRegistry::Add<BaseAnimator>("BaseAnimator");
  ComponentRegistry::Add<LQPopupManager>("LQPopupManager");
  ComponentRegistry::Add<SafeAreaBounds>("SafeAreaBounds");
  ComponentRegistry::Add<TouchEventPanel>("TouchEventPanel");
  ComponentRegistry::Add<WideScreenResize>("WideScreenResize");
}

}  // namespace tumble
