/*
 * Reads a model into parts, then makes its surfaces for a detail on the first request and keeps
 * them.
 */
#include "engine/render/mesh/Mesh.h"

#include "engine/render/mesh/MeshAssembly.h"

namespace tumble {

namespace {
// In the order of MeshDetail, whose value is the index here.
constexpr MeshQuality Qualities[] = {{}, {.Fineness = 0.55f}, {.Fineness = 0.35f, .SmallestPart = 0.36f}};
}

Asset<Mesh> Mesh::FromData(const Data& data) {
  auto mesh = std::make_shared<Mesh>();
  Parse(data, mesh->_root);
  return mesh;
}

const std::map<int, Surface>& Mesh::Surfaces(MeshDetail detail) const {
  const auto [entry, isNew] = _surfaces.try_emplace(detail);
  if (isNew) {
    for (auto& [slot, geometry] : AssembleMesh(_root, Qualities[size_t(detail)]))
      entry->second.emplace(slot, std::move(geometry));
  }
  return entry->second;
}

}  // namespace tumble
