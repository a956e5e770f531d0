/*
 * Keeps a renderer in the active set from OnEnable until OnDisable.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/ActiveSet.h"

namespace tumble {

void Renderer::OnEnable() { ActiveSet<Renderer>::Add(*this); }
void Renderer::OnDisable() { ActiveSet<Renderer>::Remove(*this); }

}  // namespace tumble
