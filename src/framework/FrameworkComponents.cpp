#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace tumble {

void RegisterFrameworkComponents() {}

}  // namespace tumble
