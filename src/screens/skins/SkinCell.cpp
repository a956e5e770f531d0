/*
 * Shows one skin as a thumbnail and decides what a tap on it does. Init clears the old look and
 * listeners through Reset, and then a setter chosen by skin type applies the outline and the lock
 * state. An owned skin runs the stored action, a locked Special one opens the purchase popup, and
 * other locked ones do not react. Cells are filled again when the pages change, so Reset must come
 * before a listener is added, or one tap would run several actions.
 */
#include "screens/skins/SkinCell.h"

#include "framework/LQPopupManager.h"
#include "framework/LQResource.h"
#include "framework/Service.h"
#include "screens/ScreenActions.h"
#include "screens/popups/SpecialSkinPopup.h"

namespace tumble {

// The skin must not be null, as its name, id and type are read without a check.
void SkinCell::Init(Record<SkinDTO> skin, SkinAction onClick) {
  _onClick = std::move(onClick);
  _skin = std::move(skin);
  _skinImage->SetSprite(LQResource::LoadSprite(JoinPath(ResourcesData::SkinThumbPath, _skin->Name),
                                               LQResource::LoadType::BuildIn));
  Reset();

  const bool isUnlock = Service::Skin()->IsPlayerUnlock(_skin->Id);
  switch (static_cast<SkinType>(_skin->SkinType)) {
    case SkinType::Special: SetSpecial(isUnlock); break;
    case SkinType::Normal: SetNormal(isUnlock); break;
    // A type value that is neither Special nor Normal is treated as an item.
    default: SetItem(isUnlock); break;
  }
  _selectImage->GetNode().SetActive(Service::Player()->PlayerSkinId() == _skin->Id);
}

void SkinCell::Reset() {
  _skinBtn->Interactable = true;
  _skinImage->Tint = Colors::White;
  _outLine->Tint = Colors::White;
  _skinBtn->RemoveAllListeners();
  _selectImage->GetNode().SetActive(false);
  _quetion->GetNode().SetActive(false);
}

void SkinCell::SetNormal(bool isUnlock) {
  SetLook("normal_skin_thumb_outline_color_code", isUnlock);
  _skinBtn->Interactable = isUnlock;
}

void SkinCell::SetSpecial(bool isUnlock) {
  SetLook("special_skin_thumb_outline_color_code", isUnlock);
  // The button stays interactable here, as Reset left it, because a locked Special skin still has
  // to react to a tap.
  if (!isUnlock) _skinBtn->OnClick().Subscribe(*this, [this] { OpenPurchase(); });
}

void SkinCell::SetItem(bool isUnlock) {
  SetLook("item_thumb_outline_color_code", isUnlock);
  _skinBtn->Interactable = isUnlock;
  _quetion->GetNode().SetActive(!isUnlock);
}

void SkinCell::SetLook(std::string_view outlineWord, bool isUnlock) {
  _outLine->Tint = WordColor(outlineWord);
  if (isUnlock) {
    // Copies, because the change of skin fills this very cell anew.
    _skinBtn->OnClick().Subscribe(*this, [onClick = _onClick, skin = _skin] { onClick(skin); });
  } else {
    _skinImage->Tint = Colors::Black;
  }
}

void SkinCell::OpenPurchase() const {
  auto* popup = LQPopupManager::I()->Create<SpecialSkinPopup>(Popup::SpecialSkinPopup, false);
  if (!popup) return;
  popup->Init(_skin, _onClick);
  popup->Show(nullptr);
}

void SkinCell::Describe(Fields& fields) {
  fields("skin_image", _skinImage);
  fields("skin_btn", _skinBtn);
  fields("select_image", _selectImage);
  fields("out_line", _outLine);
  fields("quetion", _quetion);
}

}  // namespace tumble
