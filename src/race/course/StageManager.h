#pragma once

#include <vector>

#include "framework/LQSingletonComponent.h"
#include "race/course/CoursePlan.h"
#include "race/course/Lanes.h"

namespace tumble {

class BaseGimmick;
class BaseGoalGimmick;
class Field;

// Builds a stage's course along +z: for each row a field and an obstacle in every lane, and then the goal.
class StageManager : public LQSingletonComponent<StageManager> {
 public:
  static bool CanCreateStage(int stageId) { return CoursePlan::Of(stageId).has_value(); }
  // The racers must exist, since the lanes are theirs.
  void CreateStage(int stageId);
  void CreateBg(int stageId);
  void SetSnowParent(Node& snowParticle);

  // In course order, the goal last.
  const std::vector<Ref<Field>>& FieldList() const { return _fieldList; }
  // Row by row, left to right.
  const std::vector<Ref<BaseGimmick>>& GimmickList() const { return _gimmickList; }
  BaseGoalGimmick* GoalGimmick() const { return _goalGimmick; }

  void Describe(Fields& fields) override;

 private:
  // Each of these gives the step from where it starts to where the next thing does.
  Vec3 CreateField(const Template& kind, Vec3 start);
  Vec3 CreateObstacles(const CoursePlan::Row& row, Vec3 start, int charaId);

  Ref<Node> _stageRoot;
  std::vector<Ref<Field>> _fieldList;
  std::vector<Ref<BaseGimmick>> _gimmickList;
  Ref<BaseGoalGimmick> _goalGimmick;
  Asset<Material> _daySky;
  Asset<Material> _nightSky;
  Ref<Node> _blueSeaObj;
  Ref<Node> _greenSeaObj;
  Ref<Node> _snowRoot;
};

}  // namespace tumble
