#pragma once

#include <map>

#include "engine/render/mesh/MeshPart.h"
#include "engine/render/mesh/Surface.h"

namespace tumble {

// A coarse mesh has fewer segments in its curves, and a distant one also lacks its smallest parts.
enum class MeshDetail { Fine, Coarse, Distant };

// A model made of generated shapes; MeshPart.h describes its file. Its triangles are made when they are
// first asked for, so a run without a window never pays for them.
class Mesh {
 public:
  static constexpr std::string_view Extension = ".mesh.json";
  static Asset<Mesh> FromData(const Data& data);

  const MeshPart& Root() const { return _root; }
  // By material slot; every detail has the same slots.
  const std::map<int, Surface>& Surfaces(MeshDetail detail = MeshDetail::Fine) const;

 private:
  MeshPart _root;
  mutable std::map<MeshDetail, std::map<int, Surface>> _surfaces;
};

}  // namespace tumble
