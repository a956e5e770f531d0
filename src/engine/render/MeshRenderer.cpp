/*
 * Puts one item per mesh surface on the draw list, with a detail chosen by distance and a material
 * looked up by slot.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Fields.h"

namespace tumble {

namespace {
// From these distances on, what the plainer meshes lack is hardly to be seen.
constexpr float CoarseDistance = 22;
constexpr float DistantDistance = 55;

// Measures from the eye to the nearest point of the box, so it is 0 inside. The cube root of the
// determinant is the mean scale: a node scaled by 2 stays Fine up to 44 units and Coarse up to
// 110. Mirrored nodes have a negative determinant, hence the abs.
MeshDetail DetailFor(const Bounds& localBounds, const Mat4& model, Vec3 eye) {
  const Bounds box = localBounds.Transformed(model);
  const float distance = glm::distance(glm::clamp(eye, box.Min, box.Max), eye);
  const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(model))));
  if (distance < CoarseDistance * scale) return MeshDetail::Fine;
  return distance < DistantDistance * scale ? MeshDetail::Coarse : MeshDetail::Distant;
}
}  // namespace

Asset<Material> MeshRenderer::GetMaterial(size_t slot) const {
  // Takes the source's own list and does not follow a source of the source, so two renderers that
  // name each other cannot loop.
  const auto& materials = _materialSource ? _materialSource->_materials : _materials;
  return slot < materials.size() ? materials[slot] : nullptr;
}

void MeshRenderer::SetMaterial(Asset<Material> material, size_t slot) {
  if (slot >= _materials.size()) _materials.resize(slot + 1);
  _materials[slot] = std::move(material);
}

void MeshRenderer::Submit(DrawList& list, const Mat4& model) const {
  if (!_mesh) return;
  // The coarse surfaces supply the slots, so the chosen detail must have the same ones. They also
  // cast the shadow at every distance, so it does not change with the detail.
  for (const auto& [slot, coarse] : _mesh->Surfaces(MeshDetail::Coarse)) {
    const MeshDetail detail = DetailFor(coarse.LocalBounds(), model, list.GetView().Eye());
    list.Add({.Shape = &_mesh->Surfaces(detail).at(slot),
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
