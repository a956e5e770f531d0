#pragma once

#include "race/gimmicks/BaseAfterGimmick.h"

namespace tumble {

// A ramp that the racer skis down and takes off from.
class SkiJump : public BaseAfterGimmick {
 public:
  void Describe(Fields& fields) override {
    BaseAfterGimmick::Describe(fields);
    fields("jump_start_trn", JumpStartTrn);
    fields("middle_trn", MiddleTrn);
    fields("end_trn", EndTrn);
  }

  // The top of the ramp, the foot of its run, and the take-off.
  Ref<Node> JumpStartTrn;
  Ref<Node> MiddleTrn;
  Ref<Node> EndTrn;
};

}  // namespace tumble
