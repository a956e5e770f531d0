/*
 * Builds a course by moving a cursor along +z: each builder places its piece at the cursor and
 * returns the step to the next. The lanes come from the racers' list, so the racers must be there
 * first. Fields and obstacles are noted in the order they are built, which is the order that the
 * lists promise.
 */
#include "race/course/StageManager.h"

#include "data/master/DBModel.h"
#include "engine/motion/Tween.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "framework/ResourcesData.h"
#include "framework/Service.h"
#include "race/Templates.h"
#include "race/Tuning.h"
#include "race/course/Field.h"
#include "race/gimmicks/BaseAfterGimmick.h"
#include "race/gimmicks/BaseGimmick.h"
#include "race/goal/BaseGoalGimmick.h"
#include "race/racers/CharacterManager.h"

namespace tumble {
namespace {

// The racers start at z = 0, a little way into the first field.
const Vec3 CourseStart{0, 0, -2};

const Vec3 ArrowOffset{0, -0.35f, -0.25f};
constexpr float ArrowSwing = 1;
constexpr float ArrowSwingTime = 0.5f;

// Shows only up to the stage number set in the tuning, and swings one unit back toward the start
// and forth again, without end.
void CreateTutorialArrow(Vec3 entry) {
  if (Service::Player()->CurrentStageNum() > CountParam("show_tutorial_arrow_stage")) return;
  Node& arrow = LoadTemplate(ResourcesData::PrefabPath, "ArrowTutorial")->InstantiateAt(entry + ArrowOffset);
  Tween::Move(arrow, arrow.Position() - AxisZ * ArrowSwing, ArrowSwingTime)
      .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

}  // namespace

void StageManager::Describe(Fields& fields) {
  LQSingletonComponent::Describe(fields);
  fields("stage_root", _stageRoot);
  fields("day_sky", _daySky);
  fields("night_sky", _nightSky);
  fields("blue_sea_obj", _blueSeaObj);
  fields("green_sea_obj", _greenSeaObj);
  fields("snow_root", _snowRoot);
}

// Ask CanCreateStage first, since value() throws when the stage has no plan. As an example of the
// steps, a first field 10 deep starts at z = -2, so its obstacles stand at z = 8; if they span 3,
// the next field starts at 11.
void StageManager::CreateStage(int stageId) {
  CreateBg(stageId);
  const CoursePlan plan = CoursePlan::Of(stageId).value();
  // Each field lays out the same list for the gaps in its far bank, so the gaps and these
  // obstacles line up.
  const std::vector<Lane> lanes = LayOutLanes(CharacterManager::I()->CharacterIdList());

  Vec3 cursor = CourseStart;
  for (const CoursePlan::Row& row : plan.Rows) {
    cursor += CreateField(*row.Field, cursor);
    // The leftmost lane's obstacles decide where the next field begins.
    Vec3 rowSpan{0};
    for (size_t i = 0; i < lanes.size(); ++i) {
      const Vec3 span = CreateObstacles(row, cursor + AxisX * lanes[i].X, lanes[i].CharacterID);
      if (i == 0) rowSpan = span;
    }
    cursor += rowSpan;
  }
  cursor += CreateField(*plan.Goal, cursor);

  // The cursor has already passed the goal's field, so the goal gimmick stands at its far edge.
  if (!plan.GoalGimmick) return;
  _goalGimmick = plan.GoalGimmick->InstantiateAt(cursor, _stageRoot).Get<BaseGoalGimmick>();
  _goalGimmick->Init();
}

Vec3 StageManager::CreateField(const Template& kind, Vec3 start) {
  Field& field = *kind.InstantiateAt(start, _stageRoot).Get<Field>();
  // Init reads the node's position, so the field must already stand in its place.
  field.Init();
  _fieldList.emplace_back(field);
  return AxisZ * field.Depth;
}

// The step covers the obstacle and, if the row has one, the ride that begins where the obstacle
// ends: spans of 4 and 6 along z give 10. The obstacle is handed its ride so that it can find it
// later.
Vec3 StageManager::CreateObstacles(const CoursePlan::Row& row, Vec3 start, int charaId) {
  BaseGimmick& gimmick = *row.Gimmick->InstantiateAt(start, _stageRoot).Get<BaseGimmick>();
  gimmick.Init(charaId);
  gimmick.SetMaterial();
  if (row.HasAdsFlag) gimmick.CreateAdsFlag();
  _gimmickList.emplace_back(gimmick);
  if (charaId == PlayerCharacterId) CreateTutorialArrow(start);
  if (!row.AfterGimmick) return gimmick.Span();

  BaseAfterGimmick& ride =
      *row.AfterGimmick->InstantiateAt(start + gimmick.Span(), _stageRoot).Get<BaseAfterGimmick>();
  ride.Init(charaId);
  ride.SetMaterial();
  gimmick.AfterGimmick = ride;
  return gimmick.Span() + ride.Span();
}

// A stage or background without a row leaves the scene as it is, and so does a name that matches
// none of these.
void StageManager::CreateBg(int stageId) {
  const auto stage = DBModel::I().Game.Stage.FindById(stageId);
  const auto bg = stage ? DBModel::I().Game.Bg.FindById(stage->BgId) : nullptr;
  if (!bg) return;

  if (bg->Name == "Sky") Environment::Current()->SkyMaterial = _daySky;
  if (bg->Name == "Night") Environment::Current()->SkyMaterial = _nightSky;
  if (bg->Name == "BlueSea") _blueSeaObj->SetActive(true);
  if (bg->Name == "GreenSea") _greenSeaObj->SetActive(true);
}

// Called from Field::Init while the course is being built. Keeping the world pose leaves the snow
// where the field put it, though it now hangs under another node.
void StageManager::SetSnowParent(Node& snowParticle) {
  snowParticle.SetParent(_snowRoot, Keeping::WorldPose);
}

}  // namespace tumble
