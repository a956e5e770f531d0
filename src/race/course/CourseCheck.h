#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tumble {

struct GameMasterModel;

// What a race needs of the master before it can be built, said once for the game, which refuses a master
// that breaks it, and for the master tool.

// The kinds of template that a stage's rows name.
enum class CourseKind { Field, Gimmick, AfterGimmick, GoalGimmick };

// The folder of a kind's templates, below the resource root.
const char* FolderOf(CourseKind kind);

// Whether the template of a kind and name is there to be built.
using TemplateLookup = std::function<bool(CourseKind kind, std::string_view name)>;

// A race's own lookup: the template loads, and its root has the kind's component.
bool IsRaceTemplate(CourseKind kind, std::string_view name);

// What keeps a race from being built on the stage's course, one line each, naming the table, row and column.
// An id without a row, where the table's first row stands in, is no fault, nor is a bonus goal without one.
std::vector<std::string> FindCourseFaults(const GameMasterModel& master, int stageId,
                                          const TemplateLookup& isThere);

// The same for every stage of the master, and for its racers. A kind that no stage reaches is no fault.
std::vector<std::string> FindUnraceableStages(const GameMasterModel& master, const TemplateLookup& isThere);

}  // namespace tumble
