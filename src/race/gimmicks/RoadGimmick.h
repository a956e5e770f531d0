#pragma once

#include "race/gimmicks/BaseGimmick.h"

namespace tumble {

// A level road that stretches as far as its racer has walked with snow.
class RoadGimmick : public BaseGimmick {
 public:
  void Init(int charaId) override;
  void UpdateRoadLength(float posZ);
  void Complete();
  // Draws the road on under the ball while it has rolled beyond the drawn road, as far as its far side and no
  // further than the whole road; a road without a ball beyond it shows only what is built.
  void LayUnder(const Node& ball);
  void HideBallTrack();

  // Where the built road ends.
  float MaxPosZ() const { return _maxPosZ; }

  void Describe(Fields& fields) override;

 protected:
  // Both are shares of the full length.
  struct Growth {
    float ScaleOffset;  // how far the road shows ahead of the racer
    float Threshold;    // from where it snaps to the far side
  };
  static constexpr Growth Walked{.ScaleOffset = 0.02f, .Threshold = 0.97f};
  static constexpr Growth Skated{.ScaleOffset = 0.03f, .Threshold = 0.96f};

  explicit RoadGimmick(Growth growth) : _growth(growth) {}

 private:
  Growth _growth;
  // Pivoted at the road's start; a z scale of 1 is the full road.
  Ref<Node> _roadRoot;
  // The same road from the same pivot, a little below it.
  Ref<Node> _ballTrack;
  float _maxPosZ = 0;
};

class BridgeGimmick : public RoadGimmick {
 public:
  BridgeGimmick() : RoadGimmick(Walked) {}
};

class SkateWaterGimmick : public RoadGimmick {
 public:
  SkateWaterGimmick() : RoadGimmick(Skated) {}
};

class SkateMagmaGimmick : public RoadGimmick {
 public:
  SkateMagmaGimmick() : RoadGimmick(Skated) {}
};

class CircusMagmaGimmick : public RoadGimmick {
 public:
  CircusMagmaGimmick() : RoadGimmick(Walked) {}
};

}  // namespace tumble
