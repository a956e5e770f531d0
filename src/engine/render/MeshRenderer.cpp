#include "engine/render/MeshRenderer.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Fields.h"

namespace tumble {

Asset<Material> MeshRenderer::GetMaterial(size_t slot) const {
  return slot < _materials.size() ? _materials[slot] : nullptr;
}

void MeshRenderer::SetMaterial(Asset<Material> material, size_t slot) {
  if (slot >= _materials.size()) _materials.resize(slot + 1);
  _materials[slot] = std::move(material);
}

void MeshRenderer::Describe(Fields& fields) {
  fields("mesh", _mesh);
  fields("materials", _materials);
  fields("cast_shadows", CastShadows);
}

}  // namespace tumble
