/*
 * Holds what the buildable gimmicks share: Init hides the exit and the end wall, and OpenExit
 * marks the building complete and shows the exit again. The optional flag needs Init first,
 * because it is handed the CharacterID stored there.
 */
#include "race/gimmicks/BaseGimmick.h"

#include "ads/AdsFlag.h"
#include "engine/scene/Fields.h"
#include "framework/ResourcesData.h"
#include "race/Templates.h"

namespace tumble {
namespace {

const Vec3 FlagOffset{0, -1, -0.15f};

}  // namespace

void BaseGimmick::Describe(Fields& fields) {
  Obstacle::Describe(fields);
  fields("gimmick_type", GimmickType);
  fields("start_transform", StartTransform);
  fields("end_wall", EndWall);
}

void BaseGimmick::Init(int charaId) {
  Obstacle::Init(charaId);
  // Read once, so the gimmick must already stand in its place; moving it later would not change
  // StartPosZ.
  _startPosZ = StartTransform->Position().z;
  EndTransform->SetActive(false);
  EndWall->SetActive(false);
}

void BaseGimmick::CreateAdsFlag() {
  IsAdsFlag = true;
  _adsFlag = LoadTemplate(ResourcesData::PrefabPath, "AdsFlag")
                 ->InstantiateAt(EndTransform->Position() + FlagOffset, &GetNode());
  _adsFlag->Get<AdsFlag>()->Init(CharacterID);
}

void BaseGimmick::HideAdsFlag() {
  if (_adsFlag) _adsFlag->SetActive(false);
}

void BaseGimmick::OpenExit() {
  _isComplete = true;
  EndTransform->SetActive(true);
}

}  // namespace tumble
