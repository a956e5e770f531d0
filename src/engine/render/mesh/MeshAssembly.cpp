/*
 * Walks a tree of parts and merges the triangles of its shapes into one geometry per material
 * slot. On the way down, placements multiply with those of the parents, while group colours and
 * slots are handed on. A leaf is shaped once in its own space, and that one result is appended at
 * every place where it is large enough. Random placement starts from the part's seed, so
 * assembling again at another quality puts the copies in the same spots.
 */
#include "engine/render/mesh/MeshAssembly.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/render/Noise.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/Shapes.h"

namespace tumble {

namespace {

// Between these values of a normal's y, a surface goes from bare to capped.
constexpr float CapBegins = 0.42f;
constexpr float CapIsFull = 0.6f;

// A shape without height counts as all top, which also avoids dividing by zero: a flat grid takes
// its top paint and its full taper.
float ShareOfHeight(const Bounds& bounds, float y) {
  return bounds.Max.y > bounds.Min.y ? (y - bounds.Min.y) / (bounds.Max.y - bounds.Min.y) : 1;
}

// Bends space itself, so that vertices which share a place stay together and no seam opens.
template <class F>
void Warp(Geometry& shape, float probe, F&& move) {
  for (Vertex& vertex : shape.Vertices) {
    const Vec3 moved = move(vertex.Position);
    Mat4 change(1);
    for (int axis = 0; axis < 3; ++axis) {
      // Column by column, this measures how the move stretches space near the vertex. The axis is
      // read from the identity before it is overwritten, and the position must still be the old
      // one.
      change[axis] = Vec4((move(vertex.Position + Vec3(change[axis]) * probe) - moved) / probe, 0);
    }
    vertex.Position = moved;
    vertex.Normal = NormalizeOrZero(NormalMatrix(change) * vertex.Normal);
  }
}

void Deform(Geometry& shape, const MeshPart& part) {
  constexpr float Probe = 0.02f;
  if (part.Taper != 1 && part.Kind != Shape::Tube) {
    Warp(shape, Probe, [&, bounds = shape.Measure()](Vec3 point) {
      // A taper of 0.5 leaves 0.75 of the width halfway up. The lower limit keeps a taper of 0
      // from collapsing the top onto the axis.
      const float width = glm::mix(1.0f, std::max(part.Taper, Probe), ShareOfHeight(bounds, point.y));
      return point * Vec3(width, 1, width);
    });
  }
  if (part.Lumps != Vec3(0)) {
    const Vec3 origin = CellHash(glm::ivec3(part.Seed)) * 50.0f;
    Warp(shape, Probe * part.LumpSize,
         [&](Vec3 point) { return point + SmoothNoise(origin + point / part.LumpSize) * part.Lumps; });
  }
}

void OpenTop(Geometry& shape) {
  constexpr float Upright = 0.95f;
  const std::vector<uint32_t> indices = std::exchange(shape.Indices, {});
  for (size_t i = 0; i < indices.size(); i += 3) {
    const std::span corners(&indices[i], 3);
    // Upright means within about 18 degrees of straight up. The vertices stay, so the remaining
    // indices hold.
    if (std::ranges::all_of(corners,
                            [&](uint32_t corner) { return shape.Vertices[corner].Normal.y > Upright; }))
      continue;
    shape.Indices.insert(shape.Indices.end(), corners.begin(), corners.end());
  }
}

Geometry Faceted(const Geometry& shape) {
  Geometry facets;
  for (size_t i = 0; i < shape.Indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return shape.Vertices[shape.Indices[i + k]].Position; };
    const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    // Without area there is no direction to normalize.
    if (front == Vec3(0)) continue;
    for (size_t k = 0; k < 3; ++k) {
      facets.Indices.push_back(uint32_t(facets.Vertices.size()));
      facets.Vertices.push_back({corner(k), glm::normalize(front)});
    }
  }
  return facets;
}

void Paint(Geometry& shape, const MeshPart& part) {
  const Bounds bounds = shape.Measure();
  const Quat rotation = FromEuler(part.Rotation);
  for (Vertex& vertex : shape.Vertices) {
    const Vec4 top = ToVector(part.TopPaint.value_or(part.Paint));
    vertex.Tint = glm::mix(ToVector(part.Paint), top, ShareOfHeight(bounds, vertex.Position.y));
    if (!part.Cap) continue;
    // One painted shape serves all copies, so up is judged by the part's own rotation alone. A
    // normal with y 0.51 is half covered.
    const float cover = glm::smoothstep(CapBegins, CapIsFull, (rotation * vertex.Normal).y);
    vertex.Tint = glm::mix(vertex.Tint.Unpacked(), ToVector(*part.Cap), cover);
  }
}

// Where each copy of a part stands in its parent.
std::vector<Mat4> Placements(const MeshPart& part) {
  const Repetition& repeat = part.Repeat;
  RandomSource random(part.Seed);

  std::vector<Mat4> placements;
  for (int copy = 0; copy < repeat.Count; ++copy) {
    const auto steps = float(copy);
    const Quat turn = FromEuler(repeat.Turn * steps);
    // The turn goes around the parent's origin: at 45 degrees about y, the third copy stands a
    // quarter circle on. The first copy takes no step, but is scattered too.
    const Vec3 position = turn * part.Position + repeat.Move * steps + Within(random, repeat.Scatter);
    const Quat rotation = turn * FromEuler(Within(random, repeat.Spin)) * FromEuler(part.Rotation);
    const float growth = std::pow(repeat.Grow, steps) * (1 + random.Real(-1, 1) * repeat.Vary);
    placements.push_back(PoseMatrix(position, rotation, part.Scale * growth));
    if (part.IsMirrored)
      placements.push_back(PoseMatrix(Vec3(0), NoRotation, {-1, 1, 1}) * placements.back());
  }
  return placements;
}

class Assembler {
 public:
  explicit Assembler(MeshQuality quality) : _quality(quality) {}

  void Add(const MeshPart& part, std::span<const Mat4> parents, Vec4 tint, int slot) {
    slot = part.Slot.value_or(slot);
    std::vector<Mat4> places;
    for (const Mat4& placement : Placements(part)) {
      for (const Mat4& parent : parents) places.push_back(parent * placement);
    }

    if (part.Kind == Shape::Group) {
      tint *= ToVector(part.Paint);
      if (part.Included) Add(part.Included->Root(), places, tint, slot);
      for (const MeshPart& member : part.Parts) Add(member, places, tint, slot);
      return;
    }
    Geometry shape = MakeShape(part, _quality.Fineness);
    // Opening needs normals that lumps have not tilted, facets need the final positions, and paint
    // comes last because faceting makes new vertices without colour.
    if (part.HasOpenTop) OpenTop(shape);
    Deform(shape, part);
    if (part.IsFlat) shape = Faceted(shape);
    Paint(shape, part);
    const Bounds bounds = shape.Measure();
    // Made even if no copy passes the size test, so that every detail ends up with the same slots.
    Geometry& merged = Slots[slot];
    for (const Mat4& place : places) {
      const Vec3 size = bounds.Transformed(place).Extents() * 2.0f;
      if (std::max({size.x, size.y, size.z}) >= _quality.SmallestPart) merged.Append(shape, place, tint);
    }
  }

  std::map<int, Geometry> Slots;

 private:
  MeshQuality _quality;
};

}  // namespace

std::map<int, Geometry> AssembleMesh(const MeshPart& root, MeshQuality quality) {
  Assembler assembler(quality);
  assembler.Add(root, std::array{Mat4(1)}, Vec4(1), 0);
  for (auto& [slot, geometry] : assembler.Slots) {
    geometry.Vertices.shrink_to_fit();
    geometry.Indices.shrink_to_fit();
  }
  // A member is not moved out by itself; without this the map would be copied.
  return std::move(assembler.Slots);
}

}  // namespace tumble
