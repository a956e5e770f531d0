#include "ads/AdsComponents.h"

#include "ads/AdTimer.h"
#include "ads/AttManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace tumble {

void RegisterAdsComponents() {
  ComponentRegistry::Add<AdTimer>("AdTimer");
  ComponentRegistry::Add<AttManager>("AttManager");
}

}  // namespace tumble
