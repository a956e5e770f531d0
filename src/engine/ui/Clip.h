#pragma once

#include "engine/scene/Component.h"

namespace tumble {

// Cuts whatever is below its node off at the node's rectangle, for the eye and for the pointer.
//
//   "Clip": {}
class Clip : public Component {};

}  // namespace tumble
