#include "race/gimmicks/StepGimmick.h"

#include "engine/scene/Fields.h"
#include "framework/ResourcesData.h"
#include "race/Templates.h"

namespace tumble {
namespace {

// From the last piece.
const Vec3 ExitOffset{0, 1, 1};
const Vec3 EndWallOffset{0, 1, 0.2f};

}  // namespace

void StepGimmick::Describe(Fields& fields) {
  BaseGimmick::Describe(fields);
  fields("stair_count", StairCount);
  fields("stair_root", _stairRoot);
}

void StepGimmick::Init(int charaId) {
  BaseGimmick::Init(charaId);
  _limitPosZ = StartPosZ();

  const auto kind = LoadTemplate(ResourcesData::PrefabPath, _pieceName);
  const Vec3 size = kind->Root().LocalScale();
  _stairScaleZ = size.z;
  for (int i = 0; i < StairCount; ++i) {
    Node& piece = kind->Instantiate(_stairRoot);
    piece.SetLocalPosition({0, size.y * i, size.z * i});
    piece.SetActive(false);
    _stairList.emplace_back(piece);
  }

  const Vec3 last = _stairList.back()->Position();
  EndTransform->SetPosition(last + ExitOffset);
  EndWall->SetPosition(last + EndWallOffset);
}

void StepGimmick::ShowNextPiece() {
  _stairList.at(_currentStairCount++)->SetActive(true);
  _limitPosZ = GetNode().Position().z + _stairScaleZ * _currentStairCount;
  if (_currentStairCount >= StairCount) OpenExit();
}

}  // namespace tumble
