/*
 * Ties the names used for render components in scene data to their classes.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/SnowTrail.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"

namespace tumble {

// A further component type needs its own line here to be found by name. Renderer has none, being
// only the base of others.
void RegisterRenderComponents() {
  ComponentRegistry::Add<Camera>("Camera");
  ComponentRegistry::Add<Environment>("Environment");
  ComponentRegistry::Add<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Add<Particles>("Particles");
  ComponentRegistry::Add<SnowTrail>("SnowTrail");
  ComponentRegistry::Add<WorldText>("WorldText");
}

}  // namespace tumble
