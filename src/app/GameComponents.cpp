/*
 * Registers the game's components by calling each area's own registration in turn; a new area
 * needs its call added here.
 */
#include "app/GameComponents.h"

#include "ads/AdsComponents.h"
#include "debug/DebugComponents.h"
#include "framework/FrameworkComponents.h"
#include "race/RaceComponents.h"
#include "screens/ScreensComponents.h"

namespace tumble {

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  RegisterAdsComponents();
  RegisterRaceComponents();
  RegisterScreensComponents();
  RegisterDebugComponents();
}

}  // namespace tumble
