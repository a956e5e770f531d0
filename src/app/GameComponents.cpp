#include "app/GameComponents.h"

#include "framework/FrameworkComponents.h"

namespace tumble {

void RegisterGameComponents() { RegisterFrameworkComponents(); }

}  // namespace tumble
