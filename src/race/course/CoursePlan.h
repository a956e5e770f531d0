#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace tumble {

// A stage's master rows, resolved to the templates that its course is built from.
struct CoursePlan {
  struct Row {
    Asset<Template> Field;
    Asset<Template> Gimmick;
    Asset<Template> AfterGimmick;  // optional
    bool HasAdsFlag = false;
  };

  // A row takes about nine seconds to race, so this holds a race of about four minutes: four times the
  // longest shipped stage, and short of the five minutes after which tumble-autoplay calls a race stuck. A
  // runaway stage would keep the race from ever ending, and fill the memory.
  static constexpr size_t MaxRows = 24;

  // Nothing when FindCourseFaults names anything, or the goal's own template is not there.
  static std::optional<CoursePlan> Of(int stageId);

  std::vector<Row> Rows;
  Asset<Template> Goal;
  Asset<Template> GoalGimmick;  // optional
};

}  // namespace tumble
