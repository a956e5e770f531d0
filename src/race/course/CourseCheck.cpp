#include "race/course/CourseCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "data/master/Models.h"
#include "engine/core/Data.h"
#include "framework/ResourcesData.h"
#include "race/Templates.h"
#include "race/course/CoursePlan.h"
#include "race/course/Field.h"
#include "race/course/Lanes.h"
#include "race/gimmicks/BaseAfterGimmick.h"
#include "race/gimmicks/BaseGimmick.h"
#include "race/goal/BaseGoalGimmick.h"

namespace tumble {
namespace {

template <class T>
bool Loads(CourseKind kind, std::string_view name) {
  return LoadTemplateOf<T>(FolderOf(kind), name) != nullptr;
}

// Walks the stages as a race builds them. Many stages share a kind, which is named once.
class CourseChecker {
 public:
  CourseChecker(const GameMasterModel& master, const TemplateLookup& isThere)
      : _master(master), _isThere(isThere) {}

  // `rows` are the positions of the stage's rows in stage_content, in course order.
  void CheckCourse(int stageId, const std::string& where, const std::vector<size_t>& rows) {
    if (rows.empty()) return Add(where + ", column id: stage_content has no row for this stage");
    if (rows.size() > CoursePlan::MaxRows) {
      return Add(
          fmt::format("{}, column id: stage_content has {} rows for this stage, more than the {} that a "
                      "course can hold",
                      where, rows.size(), CoursePlan::MaxRows));
    }
    for (const size_t row : rows) {
      const StageContentDTO& content = *_master.StageContent.Values()[row];
      const std::string at = fmt::format("{}, row {}", _master.StageContent.TableName(), row + 1);
      CheckKind(_master.Field, CourseKind::Field, content.FieldId, at + ", column field_id");
      CheckKind(_master.Gimmick, CourseKind::Gimmick, content.GimmickId, at + ", column gimmick_id");
      if (content.AfterGimmickId != 0) {
        CheckKind(_master.AfterGimmick, CourseKind::AfterGimmick, content.AfterGimmickId,
                  at + ", column after_gimmick_id");
      }
    }
    const auto stage = _master.Stage.FindById(stageId);
    if (!stage || stage->GoalGimmickId == 0) return;
    if (const auto goal = _master.GoalGimmick.FindById(stage->GoalGimmickId))
      CheckTemplate(_master.GoalGimmick, CourseKind::GoalGimmick, *goal);
  }

  void CheckRacers(const StageDTO& stage, const std::string& where) {
    const auto fault =
        FindCharacterIdListFault(ParseCharacterIdList(stage.NpcIdList), !_master.Npc.IsEmpty());
    if (fault) Add(fmt::format("{}, column npc_id_list: {}", where, *fault));
  }

  std::vector<std::string> TakeFaults() { return std::move(_faults); }

 private:
  template <class T>
  void CheckKind(const MasterDAO<T>& table, CourseKind kind, int id, const std::string& where) {
    const auto row = table.FindByIdOrFirst(id);
    if (!row) return Add(fmt::format("{}: {} has no rows", where, table.TableName()));
    CheckTemplate(table, kind, *row);
  }

  template <class T>
  void CheckTemplate(const MasterDAO<T>& table, CourseKind kind, const T& row) {
    if (_isThere(kind, row.Name)) return;
    const auto& rows = table.Values();
    const auto position =
        std::ranges::find_if(rows, [&](const auto& record) { return record.get() == &row; });
    Add(fmt::format("{}, row {}, column name: there is no resource {}{}", table.TableName(),
                    position - rows.begin() + 1, FolderOf(kind), row.Name));
  }

  void Add(std::string fault) {
    if (_named.insert(fault).second) _faults.push_back(std::move(fault));
  }

  const GameMasterModel& _master;
  const TemplateLookup& _isThere;
  std::set<std::string> _named;
  std::vector<std::string> _faults;
};

std::string StageRow(size_t position) { return fmt::format("stage, row {}", position + 1); }

}  // namespace

const char* FolderOf(CourseKind kind) {
  switch (kind) {
    case CourseKind::Field: return ResourcesData::FieldPath;
    case CourseKind::Gimmick: return ResourcesData::GimmickPath;
    case CourseKind::AfterGimmick: return ResourcesData::AfterGimmickPath;
    case CourseKind::GoalGimmick: return ResourcesData::GoalGimmickPath;
  }
  return "";
}

bool IsRaceTemplate(CourseKind kind, std::string_view name) try {
  switch (kind) {
    case CourseKind::Field: return Loads<Field>(kind, name);
    case CourseKind::Gimmick: return Loads<BaseGimmick>(kind, name);
    case CourseKind::AfterGimmick: return Loads<BaseAfterGimmick>(kind, name);
    case CourseKind::GoalGimmick: return Loads<BaseGoalGimmick>(kind, name);
  }
  return false;
} catch (const DataError&) {
  // A template that cannot be read builds no more than one that is not there.
  return false;
}

std::vector<std::string> FindCourseFaults(const GameMasterModel& master, int stageId,
                                          const TemplateLookup& isThere) {
  std::vector<size_t> rows;
  const auto& contents = master.StageContent.Values();
  for (size_t i = 0; i < contents.size(); ++i) {
    if (contents[i]->StageId == stageId) rows.push_back(i);
  }
  const auto& stages = master.Stage.Values();
  const auto stage = std::ranges::find_if(stages, [&](const auto& row) { return row->Id == stageId; });
  const std::string where =
      stage == stages.end() ? fmt::format("stage {}", stageId) : StageRow(stage - stages.begin());

  CourseChecker checker(master, isThere);
  checker.CheckCourse(stageId, where, rows);
  return checker.TakeFaults();
}

std::vector<std::string> FindUnraceableStages(const GameMasterModel& master, const TemplateLookup& isThere) {
  std::map<int, std::vector<size_t>> courses;
  const auto& contents = master.StageContent.Values();
  for (size_t i = 0; i < contents.size(); ++i) courses[contents[i]->StageId].push_back(i);

  CourseChecker checker(master, isThere);
  const auto& stages = master.Stage.Values();
  for (size_t i = 0; i < stages.size(); ++i) {
    checker.CheckRacers(*stages[i], StageRow(i));
    checker.CheckCourse(stages[i]->Id, StageRow(i), courses[stages[i]->Id]);
  }
  return checker.TakeFaults();
}

}  // namespace tumble
