/*
 * Adds the box collider, the character controller and the sphere collider to the component
 * registry, each under its class name.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/CharacterController.h"
#include "engine/scene/ComponentRegistry.h"

namespace tumble {

void RegisterPhysicsComponents() {
  ComponentRegistry::Add<BoxCollider>("BoxCollider");
  ComponentRegistry::Add<CharacterController>("CharacterController");
  ComponentRegistry::Add<SphereCollider>("SphereCollider");
}

}  // namespace tumble
