#pragma once

#include "framework/Service.h"
#include "screens/ScreenActions.h"

namespace tumble {

// What the next offered Normal skin costs, whichever it is.
inline int SkinPrice() { return WholeParam("get_skin_coin"); }

inline bool CanAffordSkin() { return Service::Player()->Coin() >= SkinPrice(); }

}  // namespace tumble
