#pragma once

#include "engine/render/mesh/MeshPart.h"

namespace tumble {

// A model made of generated shapes; MeshPart.h describes its file.
class Mesh {
 public:
  static constexpr std::string_view Extension = ".mesh.json";
  static Asset<Mesh> FromData(const Data& data);

 private:
  MeshPart _root;
};

}  // namespace tumble
