/*
 * Ties four ad components to the names under which the registry knows them; it has to run before
 * they are looked up by name.
 */
#include "ads/AdsComponents.h"

#include "ads/AdTimer.h"
#include "ads/AdsFlag.h"
#include "ads/AttManager.h"
#include "ads/AutoAdManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace tumble {

void RegisterAdsComponents() {
  ComponentRegistry::Add<AdTimer>("AdTimer");
  ComponentRegistry::Add<AdsFlag>("AdsFlag");
  ComponentRegistry::Add<AttManager>("AttManager");
  ComponentRegistry::Add<AutoAdManager>("AutoAdManager");
}

}  // namespace tumble
