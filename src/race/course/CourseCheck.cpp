/*
 * Looks through master data for whatever would keep a stage from being raced, and returns the
 * faults as sentences that name table row and column. Both entry points gather the positions of a
 * stage's rows in stage_content and hand them to a CourseChecker, which follows the ids to the
 * tables of fields and gimmicks. There FindTemplateFault tries to load the named template and
 * looks at its root. An empty list means that no fault was found.
 */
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

// Names come from downloaded data. Through another folder, a field could stand in for an obstacle.
bool IsPath(std::string_view name) { return name.find_first_of("/\\") != std::string_view::npos; }

const char* KindName(CourseKind kind) {
  switch (kind) {
    case CourseKind::Field: return "a field";
    case CourseKind::Gimmick: return "a gimmick";
    case CourseKind::AfterGimmick: return "an after-gimmick";
    case CourseKind::GoalGimmick: return "a goal gimmick";
  }
  return "";
}

// Asks for the base class of each kind of gimmick, so that any component derived from it at the
// root will do.
bool IsOfKind(CourseKind kind, const Template& loaded) {
  const Node& root = loaded.Root();
  switch (kind) {
    case CourseKind::Field: return root.Get<Field>() != nullptr;
    case CourseKind::Gimmick: return root.Get<BaseGimmick>() != nullptr;
    case CourseKind::AfterGimmick: return root.Get<BaseAfterGimmick>() != nullptr;
    case CourseKind::GoalGimmick: return root.Get<BaseGoalGimmick>() != nullptr;
  }
  return false;
}

// Walks the stages as a race builds them. Many stages share a kind, which is named once.
class CourseChecker {
 public:
  explicit CourseChecker(const GameMasterModel& master) : _master(master) {}

  // `rows` are the positions of the stage's rows in stage_content, in course order.
  void CheckCourse(int stageId, const std::string& where, const std::vector<size_t>& rows) {
    if (rows.empty()) return Add(where + ", column id: stage_content has no row for this stage");
    // Too long a course is reported by itself, without a look at its rows.
    if (rows.size() > CoursePlan::MaxRows) {
      return Add(
          fmt::format("{}, column id: stage_content has {} rows for this stage, more than the {} that a "
                      "course can hold",
                      where, rows.size(), CoursePlan::MaxRows));
    }
    for (const size_t row : rows) {
      const StageContentDTO& content = *_master.StageContent.Values()[row];
      const std::string at = _master.StageContent.RowName(row);
      CheckKind(_master.Field, CourseKind::Field, content.FieldId, at + ", column field_id");
      CheckKind(_master.Gimmick, CourseKind::Gimmick, content.GimmickId, at + ", column gimmick_id");
      // An id of 0 means that the row has no after-gimmick. The field and the gimmick have no such
      // exception.
      if (content.AfterGimmickId != 0) {
        CheckKind(_master.AfterGimmick, CourseKind::AfterGimmick, content.AfterGimmickId,
                  at + ", column after_gimmick_id");
      }
    }
    const auto stage = _master.Stage.FindById(stageId);
    // Here too 0 stands for none. The lookup is by exact id, without falling back on the first row
    // as CheckKind does.
    if (!stage || stage->GoalGimmickId == 0) return;
    if (const auto goal = _master.GoalGimmick.FindById(stage->GoalGimmickId))
      CheckTemplate(_master.GoalGimmick, CourseKind::GoalGimmick, *goal);
  }

  void CheckRacers(const StageDTO& stage, const std::string& where) {
    // Whether there are any NPC rows at all goes into the judgement of the list.
    const auto fault =
        FindCharacterIdListFault(ParseCharacterIdList(stage.NpcIdList), !_master.Npc.IsEmpty());
    if (fault) Add(fmt::format("{}, column npc_id_list: {}", where, *fault));
  }

  // Moves the list out, so it is called once, after the last check.
  std::vector<std::string> TakeFaults() { return std::move(_faults); }

 private:
  template <class T>
  void CheckKind(const MasterDAO<T>& table, CourseKind kind, int id, const std::string& where) {
    // An id without a row falls back on the table's first, so the fault here is an empty table,
    // not an unknown id.
    const auto row = table.FindByIdOrFirst(id);
    if (!row) return Add(fmt::format("{}: {} has no rows", where, table.TableName()));
    CheckTemplate(table, kind, *row);
  }

  template <class T>
  void CheckTemplate(const MasterDAO<T>& table, CourseKind kind, const T& row) {
    const auto fault = FindTemplateFault(kind, row.Name);
    if (!fault) return;
    const auto& rows = table.Values();
    // Finds the row's position by its address. The row must therefore be the table's own record
    // and not a copy.
    const auto position =
        std::ranges::find_if(rows, [&](const auto& record) { return record.get() == &row; });
    Add(fmt::format("{}, column name: {}", table.RowName(position - rows.begin()), *fault));
  }

  void Add(std::string fault) {
    // The set weeds out repeats and the vector keeps the order. If ten stages use one broken
    // field, its fault names the field's row and is the same text each time, so it is listed once.
    if (_named.insert(fault).second) _faults.push_back(std::move(fault));
  }

  const GameMasterModel& _master;
  std::set<std::string> _named;
  std::vector<std::string> _faults;
};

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

std::optional<std::string> FindTemplateFault(CourseKind kind, std::string_view name) try {
  const char* folder = FolderOf(kind);
  // Checked before anything is loaded. A name such as \"../Other/Ice\" is turned down for its
  // slash, whether or not such a resource exists.
  if (IsPath(name)) return fmt::format("{} leads into another folder than {}", name, folder);
  const auto loaded = LoadTemplate(folder, name);
  if (!loaded) return fmt::format("there is no resource {}{}", folder, name);
  if (!IsOfKind(kind, *loaded))
    return fmt::format("{}{} is a template, but not of {}", folder, name, KindName(kind));
  return std::nullopt;
} catch (const DataError& error) {
  // A template that exists but cannot be read becomes a fault like the others, and the check goes
  // on to the next row. Exceptions other than DataError still pass through.
  return fmt::format("{}{} cannot be read: {}", FolderOf(kind), name, error.what());
}

// Checks the course of one stage and leaves its list of racers alone.
std::vector<std::string> FindCourseFaults(const GameMasterModel& master, int stageId) {
  std::vector<size_t> rows;
  const auto& contents = master.StageContent.Values();
  for (size_t i = 0; i < contents.size(); ++i) {
    if (contents[i]->StageId == stageId) rows.push_back(i);
  }
  const auto& stages = master.Stage.Values();
  const auto stage = std::ranges::find_if(stages, [&](const auto& row) { return row->Id == stageId; });
  // A stage that is missing from its table is still checked by its rows in stage_content, and is
  // named by its id instead of by a row.
  const std::string where =
      stage == stages.end() ? fmt::format("stage {}", stageId) : master.Stage.RowName(stage - stages.begin());

  CourseChecker checker(master);
  checker.CheckCourse(stageId, where, rows);
  return checker.TakeFaults();
}

std::vector<std::string> FindUnraceableStages(const GameMasterModel& master) {
  std::map<int, std::vector<size_t>> courses;
  const auto& contents = master.StageContent.Values();
  // Groups the rows in a single pass, in table order, which spares a search through stage_content
  // for every stage.
  for (size_t i = 0; i < contents.size(); ++i) courses[contents[i]->StageId].push_back(i);

  // One checker serves all stages, so that a fault they share is named once in the whole result.
  CourseChecker checker(master);
  const auto& stages = master.Stage.Values();
  for (size_t i = 0; i < stages.size(); ++i) {
    checker.CheckRacers(*stages[i], master.Stage.RowName(i));
    // A stage without rows gets an empty list from the map, which CheckCourse reports. Rows whose
    // stage is not in the stage table are not looked at.
    checker.CheckCourse(stages[i]->Id, master.Stage.RowName(i), courses[stages[i]->Id]);
  }
  return checker.TakeFaults();
}

}  // namespace tumble
