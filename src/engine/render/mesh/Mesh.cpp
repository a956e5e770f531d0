#include "engine/render/mesh/Mesh.h"

#include "engine/render/mesh/MeshAssembly.h"

namespace tumble {

namespace {
constexpr float CoarseFineness = 0.55f;
}

Asset<Mesh> Mesh::FromData(const Data& data) {
  auto mesh = std::make_shared<Mesh>();
  Parse(data, mesh->_root);
  return mesh;
}

const std::map<int, Surface>& Mesh::Surfaces(MeshDetail detail) const {
  auto& surfaces = detail == MeshDetail::Fine ? _fine : _coarse;
  if (!surfaces) {
    surfaces.emplace();
    for (auto& [slot, geometry] : AssembleMesh(_root, detail == MeshDetail::Fine ? 1 : CoarseFineness)) {
      surfaces->emplace(slot, std::move(geometry));
    }
  }
  return *surfaces;
}

}  // namespace tumble
