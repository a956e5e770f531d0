#include "engine/render/mesh/Mesh.h"

namespace tumble {

Asset<Mesh> Mesh::FromData(const Data& data) {
  auto mesh = std::make_shared<Mesh>();
  Parse(data, mesh->_root);
  return mesh;
}

}  // namespace tumble
