#include "race/course/CoursePlan.h"

#include "data/master/DBModel.h"
#include "framework/ResourcesData.h"
#include "framework/Service.h"
#include "race/Templates.h"
#include "race/course/Field.h"
#include "race/gimmicks/BaseAfterGimmick.h"
#include "race/gimmicks/BaseGimmick.h"
#include "race/goal/BaseGoalGimmick.h"

namespace tumble {
namespace {

template <class T, class Kind>
Asset<Template> LoadKind(std::string_view folder, const Kind& kind) {
  return kind ? LoadTemplateOf<T>(folder, kind->Name) : nullptr;
}

std::optional<CoursePlan::Row> PlanRow(const StageContentDTO& content) {
  const StageService& stages = *Service::Stage();
  CoursePlan::Row row;
  row.Field = LoadKind<Field>(ResourcesData::FieldPath, stages.GetFieldDto(content.FieldId));
  row.Gimmick = LoadKind<BaseGimmick>(ResourcesData::GimmickPath, stages.GetGimmickDto(content.GimmickId));
  row.HasAdsFlag = content.IsShowAdsFlag == 1;
  if (!row.Field || !row.Gimmick) return std::nullopt;
  if (content.AfterGimmickId == 0) return row;

  row.AfterGimmick = LoadKind<BaseAfterGimmick>(ResourcesData::AfterGimmickPath,
                                                stages.GetAfterGimmickDto(content.AfterGimmickId));
  if (!row.AfterGimmick) return std::nullopt;
  return row;
}

}  // namespace

std::optional<CoursePlan> CoursePlan::Of(int stageId) {
  const GameMasterModel& master = DBModel::I().Game;
  CoursePlan plan;
  for (const auto& content : master.StageContent.Values()) {
    if (content->StageId != stageId) continue;
    const auto row = plan.Rows.size() < MaxRows ? PlanRow(*content) : std::nullopt;
    if (!row) return std::nullopt;
    plan.Rows.push_back(*row);
  }

  plan.Goal = LoadTemplateOf<tumble::Goal>(ResourcesData::FieldPath, "Goal");
  if (plan.Rows.empty() || !plan.Goal) return std::nullopt;

  const auto stage = master.Stage.FindById(stageId);
  if (!stage || stage->GoalGimmickId == 0) return plan;
  if (const auto kind = master.GoalGimmick.FindById(stage->GoalGimmickId)) {
    plan.GoalGimmick = LoadKind<BaseGoalGimmick>(ResourcesData::GoalGimmickPath, kind);
    if (!plan.GoalGimmick) return std::nullopt;
  }
  return plan;
}

}  // namespace tumble
