/*
 * Lays out the bonus row and maps a ball's snow to a cube in it. Init must run first, as it fills
 * the cube list that GetRateCubeDest reads. The hidden last cube stays in that list and still
 * supplies the position and rate for the super goal.
 */
#include "race/goal/NormalGoalGimmick.h"

#include <algorithm>

#include "framework/ResourcesData.h"
#include "framework/Service.h"
#include "race/Templates.h"
#include "race/Tuning.h"
#include "race/goal/RateCube.h"

namespace tumble {
namespace {

constexpr float SuperGoalLift = 0.28f;

}  // namespace

void NormalGoalGimmick::Describe(Fields& fields) {
  BaseGoalGimmick::Describe(fields);
  fields("rate_cube", _rateCube);
  fields("rate_cube_root", _rateCubeRoot);
  fields("kick_trn", KickTrn);
  fields("start_move_trn", StartMoveTrn);
}

void NormalGoalGimmick::Init() {
  BaseGoalGimmick::Init();
  const float cubeDepth = _rateCube->Root().LocalScale().z;
  for (int index = 0; index < MaxCount; ++index) {
    Node& cube = _rateCube->Instantiate(_rateCubeRoot);
    cube.SetLocalPosition({0, 0, cubeDepth * index});
    _rateCubeList.emplace_back(cube.Get<RateCube>())->Init(index);
  }

  // The super goal stands in for the last cube, and begins where that would.
  _rateCubeList.back()->GetNode().SetActive(false);
  Node& superGoal = LoadTemplate(ResourcesData::PrefabPath, "SuperGoal")->Instantiate(_rateCubeRoot);
  // Cubes are centred on their positions: at a depth of 2 the last one sits at 18 and begins at
  // 17, so a super goal 4 deep is centred at 19.
  const float lastCubeStart = cubeDepth * (MaxCount - 1) - cubeDepth / 2;
  superGoal.SetLocalPosition({0, SuperGoalLift, lastCubeStart + superGoal.LocalScale().z / 2});
}

Node& NormalGoalGimmick::GetRateCubeDest(int level) const {
  // Widened to 64 bits so that the product cannot overflow. At a count of 2, level 3 gives 6 and
  // thus index 5; level 0 still gets the first cube, and anything above 10 the last.
  const int64_t cubes = int64_t{level} * CountParam("normal_goal_consume_count");
  const RateCube& cube = *_rateCubeList[std::clamp<int64_t>(cubes, 1, MaxCount) - 1];
  Service::Stage()->BonusRate = cube.Rate();
  return cube.GetNode();
}

}  // namespace tumble
