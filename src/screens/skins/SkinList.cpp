#include "screens/skins/SkinList.h"

#include "engine/scene/Fields.h"

namespace tumble {

void SkinList::UpdateContent(const SkinData& itemData) {
  for (size_t i = 0; i < _skinCells.size(); ++i) {
    const bool isUsed = i < itemData.SkinList.size();
    _skinCells[i]->GetNode().SetActive(isUsed);
    if (isUsed) _skinCells[i]->Init(itemData.SkinList[i], itemData.OnClick);
  }
}

void SkinList::UpdatePosition(float position) {
  _currentPosition = position;
  if (_animator->IsActiveAndEnabled()) {
    _animator->Play("scroll", Animator::AnyLayer, position);
    // A page made while the scene loads is drawn before the animators next advance.
    _animator->ShowPose();
  }
  _animator->Speed = 0;
}

void SkinList::Describe(Fields& fields) {
  fields("animator", _animator);
  fields("skin_cells", _skinCells);
}

}  // namespace tumble
