/*
 * Adds the animator, the camera director and the virtual camera to the component registry, each
 * under its class name.
 */
#include "engine/motion/MotionComponents.h"

#include "engine/motion/Animator.h"
#include "engine/motion/CameraDirector.h"
#include "engine/scene/ComponentRegistry.h"

namespace tumble {

void RegisterMotionComponents() {
  ComponentRegistry::Add<Animator>("Animator");
  ComponentRegistry::Add<CameraDirector>("CameraDirector");
  ComponentRegistry::Add<VirtualCamera>("VirtualCamera");
}

}  // namespace tumble
