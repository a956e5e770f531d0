#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "autoplay/BallAudit.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "race/gimmicks/RoadGimmick.h"
#include "support/RaceTest.h"
#include "support/Triangles.h"

namespace tumble {
namespace {

const char* const Roads[] = {"Bridge", "SkateWater", "SkateMagma", "CircusMagma"};

// Less than this between the end of a road and the next field does not read as a way still open.
constexpr float LeastOpening = 0.4f;
// How finely the drawn road is followed, and how finely it is built.
constexpr float Step = 0.01f;
constexpr float BuildStep = 0.05f;

// The triangles of the gimmick's drawn meshes that something could stand on, where they are drawn: no water,
// no magma, nothing that can be seen through.
std::vector<Triangle> GroundOf(const BaseGimmick& gimmick) {
  std::vector<Triangle> triangles;
  for (const MeshRenderer* renderer : gimmick.GetNode().GetAllInChildren<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    for (const auto& [slot, surface] : renderer->GetMesh()->Surfaces()) {
      const Material* material = renderer->GetMaterial(slot).get();
      if (material && (material->Shader == Shading::Water || material->Shader == Shading::Magma ||
                       material->IsTranslucent())) {
        continue;
      }
      std::ranges::copy(TrianglesOf(*renderer, slot), std::back_inserter(triangles));
    }
  }
  return triangles;
}

// Whether some triangle that is not upright lies under (x, z), near the height of the road.
bool HasGroundAt(const std::vector<Triangle>& triangles, Vec3 point) {
  return std::ranges::any_of(triangles, [&](const Triangle& t) {
    const Vec3 normal = glm::cross(t[1] - t[0], t[2] - t[0]);
    const float top = std::max({t[0].y, t[1].y, t[2].y});
    return normal.y != 0 && Covers(t, point) && top > point.y - 0.6f && top < point.y + 0.1f;
  });
}

// Where the gimmick's drawn ground along the middle of its lane first gives out, going on from its start.
float DrawnEnd(const BaseGimmick& gimmick) {
  const auto ground = GroundOf(gimmick);
  const Vec3 origin = gimmick.GetNode().Position();
  Vec3 point{origin.x, origin.y, gimmick.StartPosZ()};
  while (point.z < origin.z + gimmick.Depth + 3 && HasGroundAt(ground, point)) point.z += Step;
  return point.z;
}

class RoadTest : public RaceTest {
 protected:
  static RoadGimmick& PlayersRoad() { return dynamic_cast<RoadGimmick&>(*Player().Model().CurrentGimmick); }
  // The next field begins where the road's row ends.
  static float NextFieldZ(const BaseGimmick& road) { return road.StartPosZ() + road.Depth; }

  BallAudit _audit;
};

// However far it is built, the road shows no further than just ahead of what is built, and a gap to the next
// field stays open until the road is whole; then it meets the field.
TEST_F(RoadTest, TheWayToTheNextFieldStaysOpenUntilTheRoadIsWhole) {
  for (const char* kind : Roads) {
    SCOPED_TRACE(kind);
    StartRace({.Racers = "0,1", .Rows = {{kind}}});
    RoadGimmick& road = PlayersRoad();
    for (float built = road.StartPosZ() + BuildStep; !road.IsComplete(); built += BuildStep) {
      road.UpdateRoadLength(built);
      if (road.IsComplete()) break;
      const float end = DrawnEnd(road);
      ASSERT_GE(end, built) << "built to " << built;
      ASSERT_LE(end, NextFieldZ(road) - LeastOpening) << "built to " << built;
    }
    EXPECT_GE(DrawnEnd(road), NextFieldZ(road));
  }
}

// One snow at a time, so that the ball is the smallest and the road is left at every stage of it: the ball
// rolls on drawn road all the way, and once it has shrunk away the way before the next field is open.
TEST_F(RoadTest, ARacerOutOfSnowSeesTheWayOpenAndItsBallRolledOnRoadUntilThen) {
  for (const char* kind : Roads) {
    SCOPED_TRACE(kind);
    SetParameter("snow_increase_distance", 1000);
    StartRace({.Racers = "0,1", .Rows = {{kind}}});
    const CharacterModel& player = Player().Model();
    RoadGimmick& road = PlayersRoad();
    int trips = 0;
    for (; !road.IsComplete() && player.FieldLevel == 0 && trips < 30; ++trips) {
      PutAtEntry(Player(), 1);
      _audit.TakeFaults();
      _finger.Steer(Forward);
      for (float held = 0; held < 0.5f && player.FieldLevel == 0; held += FrameTime) {
        RunFrames();
        _audit.Watch();
        if (player.HasSnow() || road.IsComplete()) held = 0;
      }
      EXPECT_EQ(_audit.TakeFaults(), 0) << "trip " << trips;
      if (road.IsComplete()) break;
      const float end = DrawnEnd(road);
      EXPECT_GE(end, road.MaxPosZ()) << "trip " << trips;
      EXPECT_LE(end, NextFieldZ(road) - LeastOpening) << "trip " << trips;
      ASSERT_TRUE(SteerUntil(-Forward, [&] { return player.IsIn(State::Normal); }));
    }
    EXPECT_TRUE(road.IsComplete());
    EXPECT_GT(trips, 5);
  }
}

}  // namespace
}  // namespace tumble
