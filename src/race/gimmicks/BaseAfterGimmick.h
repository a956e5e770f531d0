#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Fields.h"
#include "race/gimmicks/Obstacle.h"

namespace tumble {

enum class AfterGimmickType { Gondora, SkiJump, Trolley };

constexpr auto EnumNames(AfterGimmickType) {
  return std::to_array<std::string_view>({"Gondora", "SkiJump", "Trolley"});
}

// A ride behind a gimmick. It costs no snow and ends on the next field.
class BaseAfterGimmick : public Obstacle {
 public:
  void Describe(Fields& fields) override {
    Obstacle::Describe(fields);
    fields("after_gimmick_type", AfterGimmickType);
    fields("width", Width);
  }

  tumble::AfterGimmickType AfterGimmickType = tumble::AfterGimmickType::Gondora;
  float Width = 0;
};

}  // namespace tumble
