/*
 * Builds meshes from JSON and checks their bounds and enclosed volume against figures worked out
 * by hand. The volume also exposes holes and triangles that face inward. Descriptions that cannot
 * be built must fail with the file name, the place and the problem.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "engine/render/mesh/Mesh.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

Asset<Mesh> MeshOf(std::string_view json) { return Mesh::FromData(Data::Parse(json, "Test.mesh.json")); }

// Comes out right only for a closed surface whose triangles all face outward.
float VolumeOf(const Geometry& geometry) {
  // A point off the origin, because a missing face in a plane through the reference point would
  // add zero and go unnoticed.
  const Vec3 anywhere(3, -2, 5);
  float volume = 0;
  for (size_t i = 0; i < geometry.Indices.size(); i += 3) {
    const auto corner = [&](size_t k) {
      return geometry.Vertices[geometry.Indices[i + k]].Position - anywhere;
    };
    // The signed volume of the tetrahedron between the point and the triangle; parts outside the
    // shape cancel out.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshTest, ShapesAreClosedFaceOutwardAndHaveTheirSize) {
  // The volumes follow from geometry. The tapered box has a base of 4, a top of 1 and a height of
  // 2: 2 / 3 * (4 + 1 + 2) = 14 / 3. The capsule is a cylinder 3 long plus a sphere, 3 Pi + 4 Pi /
  // 3, and the round-ended tube equals it. Mirroring doubles three boxes to 6. In the last case
  // the negative scale reverses the winding, which would give -2 if left uncorrected.
  const struct {
    const char* Json;
    Vec3 Size;
    float Volume;
  } cases[] = {
      {R"({"shape": "box", "size": [1, 2, 3], "cell": 0.4})", {1, 2, 3}, 6},
      {R"({"shape": "box", "size": 2, "round": 1, "detail": 48})", {2, 2, 2}, Pi * 4 / 3},
      {R"({"shape": "box", "size": 2, "taper": 0.5, "flat": true})", {2, 2, 2}, 14.0f / 3},
      {R"({"shape": "sphere", "size": [2, 4, 6], "detail": 48})", {2, 4, 6}, 8 * Pi},
      {R"({"shape": "capsule", "size": [2, 5, 2], "detail": 48})", {2, 5, 2}, Pi * 13 / 3},
      {R"({"shape": "cylinder", "size": [2, 3, 4], "detail": 48})", {2, 3, 4}, 6 * Pi},
      {R"({"shape": "cone", "size": [2, 3, 2], "detail": 48})", {2, 3, 2}, Pi},
      {R"({"shape": "torus", "size": 4, "thickness": 1, "detail": 48})", {5, 1, 5}, Pi * Pi},
      {R"({"shape": "lathe", "points": [[0, 0], [1, 0], [1, 2], [0, 2]], "detail": 48})", {2, 2, 2}, 2 * Pi},
      {R"({"shape": "extrude", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], "thickness": 2})",
       {3, 2, 2},
       8},
      {R"({"shape": "tube", "path": [[0, 0, 0], [0, 0, -3]], "thickness": 2, "detail": 48})",
       {2, 2, 5},
       Pi * 13 / 3},
      {R"({"shape": "box", "position": [2, 0, 0], "mirror": true, "repeat": {"count": 3, "move": [0, 2, 0]}})",
       {5, 5, 1},
       6},
      {R"({"scale": [1, -2, 1], "rotation": [0, 0, 90], "parts": [{"shape": "box"}]})", {2, 1, 1}, 2},
  };
  for (const auto& [json, size, volume] : cases) {
    SCOPED_TRACE(json);
    const Asset<Mesh> mesh = MeshOf(json);
    const Surface& surface = mesh->Surfaces().at(0);
    // Extents are half sizes. The tolerances allow for round shapes built from flat pieces, which
    // hold slightly less than the ideal.
    EXPECT_TRUE(IsNear(surface.LocalBounds().Extents() * 2.0f, size, 0.06f));
    EXPECT_NEAR(VolumeOf(surface.Triangles()), volume, volume * 0.08f);
  }
}

TEST(MeshTest, APartThatCannotBeBuiltNamesItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"parts": [{"size": 2}]})", "needs either a shape"},
      {R"({"parts": [{"shape": "tube", "path": [[0, 0, 0]]}]})", "path of two points"},
      {R"({"parts": [{"shape": "extrude"}]})", "three points"},
      {R"({"parts": [{"shape": "box", "slot": -1}]})", "slot"},
      {R"({"parts": [{"shape": "box", "colour": "#FFF"}]})", "colour"},
  };
  for (const auto& [json, problem] : cases) {
    using testing::HasSubstr;
    EXPECT_THAT([&] { MeshOf(json); },
                testing::ThrowsMessage<DataError>(
                    testing::AllOf(HasSubstr("Test.mesh.json"), HasSubstr("parts"), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace tumble
