#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "race/gimmicks/BaseGimmick.h"

namespace tumble {

// A climb that appears piece by piece. The scale of the piece's template is its size: y its rise, z its
// depth.
//
//   "SlopeGimmick": { "stair_count": 24, "stair_root": "Pieces", "foot_shade": "#B9D3F0" }
class StepGimmick : public BaseGimmick {
 public:
  void Init(int charaId) override;

  // Where the shown pieces end.
  float LimitPosZ() const { return _limitPosZ; }

  void Describe(Fields& fields) override;

  int StairCount = 1;

 protected:
  explicit StepGimmick(std::string_view pieceName) : _pieceName(pieceName) {}
  void ShowNextPiece();

 private:
  void ShadeTowardFoot();

  std::string_view _pieceName;
  float _limitPosZ = 0;
  Ref<Node> _stairRoot;
  int _currentStairCount = 0;
  float _stairScaleZ = 0;
  std::vector<Ref<Node>> _stairList;
  // The colour by which the lowest piece is multiplied; the highest keeps its own.
  Color _footShade = Colors::White;
};

class StairGimmick : public StepGimmick {
 public:
  StairGimmick() : StepGimmick("Stair") {}
  void CreateStair() { ShowNextPiece(); }
};

class SlopeGimmick : public StepGimmick {
 public:
  SlopeGimmick() : StepGimmick("Slope") {}
  void CreateSlope() { ShowNextPiece(); }
};

}  // namespace tumble
