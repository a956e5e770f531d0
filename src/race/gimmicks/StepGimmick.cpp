/*
 * Creates all pieces of a climb up front, hidden, and shows them one at a time. Init stacks them
 * by the template's scale and moves the exit and end wall to the last piece; each ShowNextPiece
 * then pushes LimitPosZ forward, and the last one opens the exit.
 */
#include "race/gimmicks/StepGimmick.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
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
  fields("foot_shade", _footShade);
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

  if (_footShade != Colors::White) ShadeTowardFoot();

  // Needs a StairCount of at least 1, since back() requires a piece.
  const Vec3 last = _stairList.back()->Position();
  EndTransform->SetPosition(last + ExitOffset);
  EndWall->SetPosition(last + EndWallOffset);
}

// Each piece is a little lighter than the one below it, so that the climb shows from behind it too.
void StepGimmick::ShadeTowardFoot() {
  // At least 1, so that a single piece does not divide by zero. With 5 pieces it is 4, so the
  // third piece has height 0.5, and a foot shade of 0.6 multiplies its channel by 0.8.
  const float highest = std::max(1.0f, float(StairCount - 1));
  for (size_t i = 0; i < _stairList.size(); ++i) {
    const float height = float(i) / highest;
    for (MeshRenderer* renderer : _stairList[i]->GetAllInChildren<MeshRenderer>()) {
      const Asset<Material> own = renderer->GetMaterial();
      // Tints a copy, because other renderers may share the material and would change colour with
      // it.
      auto shaded = std::make_shared<Material>(own ? *own : Material());
      shaded->MainColor.R *= glm::mix(_footShade.R, 1.0f, height);
      shaded->MainColor.G *= glm::mix(_footShade.G, 1.0f, height);
      shaded->MainColor.B *= glm::mix(_footShade.B, 1.0f, height);
      renderer->SetMaterial(shaded);
    }
  }
}

void StepGimmick::ShowNextPiece() {
  // Throws std::out_of_range when called after the last piece has been shown, so callers have to
  // stop at IsComplete.
  _stairList.at(_currentStairCount++)->SetActive(true);
  _limitPosZ = GetNode().Position().z + _stairScaleZ * _currentStairCount;
  if (_currentStairCount >= StairCount) OpenExit();
}

}  // namespace tumble
