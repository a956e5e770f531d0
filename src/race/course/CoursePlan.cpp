/*
 * Resolves a stage's master rows to templates, or gives nothing when its course cannot be built.
 * The fault check runs before anything is resolved, so the row helpers take their templates as
 * present. Rows are gathered in the order in which the content table yields them, and StageManager
 * lays them in that order.
 */
#include "race/course/CoursePlan.h"

#include "data/master/DBModel.h"
#include "framework/ResourcesData.h"
#include "framework/Service.h"
#include "race/Templates.h"
#include "race/course/CourseCheck.h"
#include "race/course/Field.h"
#include "race/gimmicks/BaseAfterGimmick.h"
#include "race/gimmicks/BaseGimmick.h"
#include "race/goal/BaseGoalGimmick.h"

namespace tumble {
namespace {

// The row is dereferenced untested, so the caller must pass one that exists.
template <class T, class Kind>
Asset<Template> LoadKind(CourseKind kind, const Kind& row) {
  return LoadTemplateOf<T>(FolderOf(kind), row->Name);
}

CoursePlan::Row PlanRow(const StageContentDTO& content) {
  const StageService& stages = *Service::Stage();
  CoursePlan::Row row;
  row.Field = LoadKind<Field>(CourseKind::Field, stages.GetFieldDto(content.FieldId));
  row.Gimmick = LoadKind<BaseGimmick>(CourseKind::Gimmick, stages.GetGimmickDto(content.GimmickId));
  row.HasAdsFlag = content.IsShowAdsFlag == 1;
  // Zero means no ride after the obstacle; the template then stays empty.
  if (content.AfterGimmickId != 0) {
    row.AfterGimmick = LoadKind<BaseAfterGimmick>(CourseKind::AfterGimmick,
                                                  stages.GetAfterGimmickDto(content.AfterGimmickId));
  }
  return row;
}

}  // namespace

std::optional<CoursePlan> CoursePlan::Of(int stageId) {
  const GameMasterModel& master = DBModel::I().Game;
  // The check loads the very templates that the plan takes, so that what it passes is built.
  if (!FindCourseFaults(master, stageId).empty()) return std::nullopt;
  CoursePlan plan;
  // Qualified because the plain name Goal means the plan's own member here.
  plan.Goal = LoadTemplateOf<tumble::Goal>(ResourcesData::FieldPath, "Goal");
  if (!plan.Goal) return std::nullopt;
  for (const auto& content : master.StageContent.Values()) {
    if (content->StageId == stageId) plan.Rows.push_back(PlanRow(*content));
  }

  const auto stage = master.Stage.FindById(stageId);
  if (!stage || stage->GoalGimmickId == 0) return plan;
  // An id without a row leaves the goal gimmick empty, and the plan still counts as complete.
  if (const auto kind = master.GoalGimmick.FindById(stage->GoalGimmickId))
    plan.GoalGimmick = LoadKind<BaseGoalGimmick>(CourseKind::GoalGimmick, kind);
  return plan;
}

}  // namespace tumble
