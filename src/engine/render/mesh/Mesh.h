#pragma once

#include <map>
#include <optional>

#include "engine/render/mesh/MeshPart.h"
#include "engine/render/mesh/Surface.h"

namespace tumble {

// Coarse meshes have fewer segments in their curves, for shadows and for what is far away.
enum class MeshDetail { Fine, Coarse };

// A model made of generated shapes; MeshPart.h describes its file. Its triangles are made when they are
// first asked for, so a run without a window never pays for them.
class Mesh {
 public:
  static constexpr std::string_view Extension = ".mesh.json";
  static Asset<Mesh> FromData(const Data& data);

  const MeshPart& Root() const { return _root; }
  // By material slot.
  const std::map<int, Surface>& Surfaces(MeshDetail detail = MeshDetail::Fine) const;

 private:
  MeshPart _root;
  mutable std::optional<std::map<int, Surface>> _fine;
  mutable std::optional<std::map<int, Surface>> _coarse;
};

}  // namespace tumble
