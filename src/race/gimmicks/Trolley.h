#pragma once

#include "race/gimmicks/BaseAfterGimmick.h"

namespace tumble {

// A cart on rails that end in mid-air.
class Trolley : public BaseAfterGimmick {
 public:
  // Only the rails take the lane's colour.
  void SetMaterial() override;

  void Describe(Fields& fields) override;

  // Where the rider's feet pass.
  Ref<Node> FirstTrn;
  Ref<Node> MiddleTrn;
  Ref<Node> EndTrn;
  // The cart.
  Ref<Node> TrolleyTrn;

 private:
  Ref<MeshRenderer> _railRenderer;
};

}  // namespace tumble
