#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Fields.h"

namespace tumble {

enum class GoalGimmickType { Normal };

constexpr auto EnumNames(GoalGimmickType) { return std::to_array<std::string_view>({"Normal"}); }

// A bonus game behind the goal field, for a player who gets there first.
class BaseGoalGimmick : public Component {
 public:
  // Call once it stands in its place.
  virtual void Init() {}

  void Describe(Fields& fields) override { fields("goal_gimmick_type", GoalGimmickType); }

  tumble::GoalGimmickType GoalGimmickType = tumble::GoalGimmickType::Normal;
};

}  // namespace tumble
