#pragma once

#include <array>
#include <string_view>

#include "race/gimmicks/Obstacle.h"

namespace tumble {

class BaseAfterGimmick;

enum class GimmickType { Bridge, SkateWater, Stair, SkateMagma, CircusMagma, Slope };

constexpr auto EnumNames(GimmickType) {
  return std::to_array<std::string_view>(
      {"Bridge", "SkateWater", "Stair", "SkateMagma", "CircusMagma", "Slope"});
}

// An obstacle that its racer builds out of snow. A child of its node carries the trigger tagged "Start"; the
// exit stays hidden until the building is done.
class BaseGimmick : public Obstacle {
 public:
  void Init(int charaId) override;
  void CreateAdsFlag();
  void HideAdsFlag();

  bool IsComplete() const { return _isComplete; }
  float StartPosZ() const { return _startPosZ; }

  void Describe(Fields& fields) override;

  tumble::GimmickType GimmickType = tumble::GimmickType::Bridge;
  Ref<Node> StartTransform;
  // Closes the way behind a racer that has crossed.
  Ref<Node> EndWall;
  Ref<BaseAfterGimmick> AfterGimmick;
  bool IsAdsFlag = false;

 protected:
  void OpenExit();

 private:
  bool _isComplete = false;
  float _startPosZ = 0;
  Ref<Node> _adsFlag;
};

}  // namespace tumble
