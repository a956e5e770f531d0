#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Fields.h"

namespace tumble {

namespace {
// From here on, the coarse mesh cannot be told from the fine one.
constexpr float CoarseDistance = 24;
}  // namespace

Asset<Material> MeshRenderer::GetMaterial(size_t slot) const {
  const auto& materials = _materialSource ? _materialSource->_materials : _materials;
  return slot < materials.size() ? materials[slot] : nullptr;
}

void MeshRenderer::SetMaterial(Asset<Material> material, size_t slot) {
  if (slot >= _materials.size()) _materials.resize(slot + 1);
  _materials[slot] = std::move(material);
}

void MeshRenderer::Submit(DrawList& list, const Mat4& model) const {
  if (!_mesh) return;
  for (const auto& [slot, coarse] : _mesh->Surfaces(MeshDetail::Coarse)) {
    const Bounds box = coarse.LocalBounds().Transformed(model);
    const Vec3 eye = list.GetView().Eye();
    const bool isNear = glm::distance(glm::clamp(eye, box.Min, box.Max), eye) < CoarseDistance;
    list.Add({.Shape = isNear ? &_mesh->Surfaces().at(slot) : &coarse,
              .Look = GetMaterial(slot).get(),
              .Model = model,
              .ShadowShape = CastShadows ? &coarse : nullptr});
  }
}

void MeshRenderer::Describe(Fields& fields) {
  fields("mesh", _mesh);
  fields("materials", _materials);
  fields("materials_of", _materialSource);
  fields("cast_shadows", CastShadows);
}

}  // namespace tumble
