#include "race/gimmicks/RoadGimmick.h"

#include "engine/scene/Fields.h"

namespace tumble {

void RoadGimmick::Describe(Fields& fields) {
  BaseGimmick::Describe(fields);
  fields("road_root", _roadRoot);
}

void RoadGimmick::Init(int charaId) {
  BaseGimmick::Init(charaId);
  _maxPosZ = StartPosZ();
  _roadRoot->SetActive(false);
}

void RoadGimmick::UpdateRoadLength(float posZ) {
  _roadRoot->SetActive(true);
  _maxPosZ = posZ;
  const float share = (posZ - StartPosZ()) / Depth + _growth.ScaleOffset;
  _roadRoot->SetLocalScale({1, 1, share});
  if (share >= _growth.Threshold) Complete();
}

void RoadGimmick::Complete() {
  _roadRoot->SetLocalScale(Vec3(1));
  OpenExit();
}

}  // namespace tumble
