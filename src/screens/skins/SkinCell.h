#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/skins/SkinModel.h"

namespace tumble {

// One thumbnail of the collection. A skin that the player does not own shows as a silhouette.
class SkinCell : public Component {
 public:
  void Init(Record<SkinDTO> skin, SkinAction onClick);
  void Reset();
  void SetNormal(bool isUnlock);
  void SetSpecial(bool isUnlock);
  void SetItem(bool isUnlock);
  // The skin shown, once there is one.
  const Record<SkinDTO>& Skin() const { return _skin; }

  void Describe(Fields& fields) override;

 private:
  void SetLook(std::string_view outlineWord, bool isUnlock);
  void OpenPurchase() const;

  Ref<Image> _skinImage;
  Ref<Button> _skinBtn;
  Ref<Image> _selectImage;
  Record<SkinDTO> _skin;
  Ref<Image> _outLine;
  Ref<Image> _quetion;
  SkinAction _onClick;
};

}  // namespace tumble
