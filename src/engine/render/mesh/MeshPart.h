#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"

namespace tumble {

class Fields;
class Mesh;

enum class Shape { Group, Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Extrude, Tube, Grid };
constexpr auto EnumNames(Shape) {
  return std::to_array<std::string_view>(
      {"group", "box", "sphere", "capsule", "cylinder", "cone", "torus", "lathe", "extrude", "tube", "grid"});
}

// Copies of a part. Each is moved, turned (about the origin of the part's parent) and grown one step further
// than the one before, and then shifted, spun and resized at random by up to the amounts given.
//
//   "repeat": { "count": 8, "move": [0, 0, 1], "turn": [0, 45, 0], "grow": 0.9,
//               "scatter": [1, 0, 1], "spin": [0, 180, 0], "vary": 0.2 }
struct Repetition {
  void Describe(Fields& fields);

  int Count = 1;
  Vec3 Move{0};
  Vec3 Turn{0};
  float Grow = 1;
  Vec3 Scatter{0};
  Vec3 Spin{0};
  float Vary = 0;
};

// A mesh file is one part, usually a group: { "parts": [ { "shape": "box", ... }, ... ] }.
//
// Shapes are centred on their origin, round ones stand along y, and "size" is the full [x, y, z] extent (1).
// Wherever three numbers are expected, one stands for all three.
//   "box"       "size", "round" (radius of its edges)
//   "sphere"    "size", which may make it an ellipsoid
//   "capsule"   "size"; the ends are as round as it is wide
//   "cylinder"  "size", "round"
//   "cone"      "size", "round"; the tip is up
//   "torus"     lies flat; "size" is the diameter of its centre line, "thickness" that of its tube
//   "lathe"     "points": [[radius, y], ...] from the bottom up, turned about y
//   "extrude"   "points": an outline [[x, y], ...], "thickness" along z, "round" (a bevel)
//   "tube"      "path": [[x, y, z], ...], "thickness"; its ends are round, and "taper" thins it on the way
//   "grid"      a flat sheet facing up, "size"
//   a group     "parts", or "mesh": the path of another mesh file; needs no "shape"
// Form:
//   "arc"       the degrees that a round shape goes around y, from +x toward +z (360); the cut is left open
//   "smooth"    true lays a curve through "points" or "path"
//   "taper"     the width of the top over that of the bottom (1)
//   "lumps"     how far noise pushes the surface along [x, y, z]; "lump_size" is the width of a lump
//   "seed"      picks other lumps, and another scatter of copies
//   "cell"      cuts a box, grid or round shape into pieces no longer than this, for lumps to take hold of
//   "detail"    segments around a round shape, which otherwise follow from its size
//   "open_top"  true leaves out a top that is always covered, since even hidden faces cost time
//   "flat"      true shows the facets
// Place, in this order:
//   "scale", "rotation", "position", "repeat" (see above), "mirror" (true adds the mirror image in x)
// Paint; a group's colour is multiplied into its parts, and its slot holds for those that name none:
//   "color"     "#RRGGBB" or "#RRGGBBAA"; with "color_top" it changes from the shape's bottom to its top
//   "cap"       the colour of whatever faces up, like settled snow
//   "slot"      which of the renderer's materials it takes (0)
struct MeshPart {
  Shape Kind = Shape::Group;
  Vec3 Size{1};
  Vec3 Round{0};
  float Thickness = 0.1f;
  std::vector<Vec2> Points;
  std::vector<Vec3> Path;
  std::vector<MeshPart> Parts;
  Asset<Mesh> Included;

  float Arc = 360;
  bool IsSmooth = false;
  float Taper = 1;
  Vec3 Lumps{0};
  float LumpSize = 1;
  int Seed = 0;
  float Cell = 0;
  int Detail = 0;
  bool HasOpenTop = false;
  bool IsFlat = false;

  Vec3 Scale{1};
  Vec3 Rotation{0};
  Vec3 Position{0};
  Repetition Repeat;
  bool IsMirrored = false;

  Color Paint = Colors::White;
  std::optional<Color> TopPaint;
  std::optional<Color> Cap;
  std::optional<int> Slot;
};

// Reads a part, and fails on one that cannot be built.
void Parse(const Data& data, MeshPart& part);

}  // namespace tumble
