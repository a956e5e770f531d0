#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumble {

struct GameMasterModel;

// What a race needs of the master before it can be built, said once for the game, which refuses a master
// that breaks it, and for the master tool, which names the same faults in the same words.

// The kinds of template that a stage's rows name.
enum class CourseKind { Field, Gimmick, AfterGimmick, GoalGimmick };

// The folder of a kind's templates, below the resource root.
const char* FolderOf(CourseKind kind);

// Why a race cannot build the kind's template of that name, as the words after the column; nothing when it
// can. The template must lie in the kind's own folder, load, and have the kind's component at its root.
std::optional<std::string> FindTemplateFault(CourseKind kind, std::string_view name);

// What keeps a race from being built on the stage's course, one line each, naming the table, row and column.
// An id without a row, where the table's first row stands in, is no fault, nor is a bonus goal without one.
std::vector<std::string> FindCourseFaults(const GameMasterModel& master, int stageId);

// The same for every stage of the master, and for its racers. A kind that no stage reaches is no fault.
std::vector<std::string> FindUnraceableStages(const GameMasterModel& master);

}  // namespace tumble
