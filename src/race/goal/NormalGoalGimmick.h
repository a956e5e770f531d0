#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "race/goal/BaseGoalGimmick.h"

namespace tumble {

class RateCube;

// The row of multiplier cubes that the winner kicks its ball down.
class NormalGoalGimmick : public BaseGoalGimmick {
 public:
  static constexpr int MaxCount = 10;

  void Init() override;
  // The cube that a ball of `level` snow reaches. Its rate becomes the race's coin multiplier.
  Node& GetRateCubeDest(int level) const;

  void Describe(Fields& fields) override;

  Ref<Node> KickTrn;
  // Where the kicked ball starts down the row.
  Ref<Node> StartMoveTrn;

 private:
  Asset<Template> _rateCube;
  Ref<Node> _rateCubeRoot;
  std::vector<Ref<RateCube>> _rateCubeList;
};

}  // namespace tumble
