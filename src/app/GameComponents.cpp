#include "app/GameComponents.h"

#include "ads/AdsComponents.h"
#include "framework/FrameworkComponents.h"

namespace tumble {

void RegisterGameComponents() {
  RegisterFrameworkComponents();
  RegisterAdsComponents();
}

}  // namespace tumble
