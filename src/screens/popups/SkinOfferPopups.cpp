/*
 * Plays out the two ends of a skin offer, taken or declined, and sets up the preview for a posed
 * gift or a plain item. The variants differ through _animator: ItemPopup leaves it null, so
 * ShowAnimation then only cheers and waits.
 */
#include "screens/popups/SkinOfferPopups.h"

#include "engine/scene/Fields.h"
#include "race/racers/AnimatorStateName.h"
#include "screens/skins/SkinModel.h"

namespace tumble {
namespace {

constexpr float CelebrationSeconds = 1.5f;
const Vec3 GiftPosition{0, -1.2f, 0};

}  // namespace

Routine SkinOfferPopup::ShowAnimation(Action callBack) {
  _cheer->SetActive(true);
  if (_animator) _animator->Play(JoyStateName);
  co_await Seconds(CelebrationSeconds);
  callBack();
}

void SkinOfferPopup::Decline(Action onHidden) {
  // Disabled first, so that the skin can't be requested while the popup is closing.
  GetBtn->SetEnabled(false);
  Hide(std::move(onHidden));
}

void SkinOfferPopup::Describe(Fields& fields) {
  SkinPreviewPopup::Describe(fields);
  fields("get_btn", GetBtn);
  // Not "close_btn", which the base would wire to a plain Hide.
  fields("decline_btn", CloseBtn);
  fields("cheer", _cheer);
}

void NormalSkinPopup::Init(const Record<SkinDTO>& skin) {
  BeginPreview();
  Node& model = AddModel(skin);
  model.SetLocalPosition(GiftPosition);
  _animator = model.Get<tumble::Animator>();
  if (!_animator) return;
  // Root motion would let the clips carry the model away from GiftPosition.
  _animator->ApplyRootMotion = false;
  _animator->Play(AnimatorStateName::Idle);
}

void ItemPopup::Init(const Record<SkinDTO>& skin) {
  BeginPreview();
  AddModel(skin);
}

}  // namespace tumble
