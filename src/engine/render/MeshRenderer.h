#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace tumble {

class Mesh;

// Shows a mesh (see mesh/MeshPart.h) with a material (see Material.h) for each of its slots. Both are a
// resource path or stand in place. A slot without a material is plain lit white under the mesh's colours.
//
//   "MeshRenderer": { "mesh": { "parts": [{ "shape": "sphere", "color": "#FF4D5E" }] },
//                     "materials": [{ "gloss": 0.5 }, "Materials/Snow"], "cast_shadows": true }
//
// With "materials_of": "Body" it wears whatever that node's renderer has been given.
class MeshRenderer : public Renderer {
 public:
  const Asset<Mesh>& GetMesh() const { return _mesh; }
  // Nothing for an empty slot.
  Asset<Material> GetMaterial(size_t slot = 0) const;
  void SetMaterial(Asset<Material> material, size_t slot = 0);

  void Submit(DrawList& list, const Mat4& model) const override;
  void Describe(Fields& fields) override;

  bool CastShadows = true;

 private:
  Asset<Mesh> _mesh;
  std::vector<Asset<Material>> _materials;
  Ref<MeshRenderer> _materialSource;
};

}  // namespace tumble
