#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "screens/popups/BoxCell.h"
#include "screens/popups/KeyCell.h"
#include "screens/popups/SkinPreviewPopup.h"

namespace tumble {

// Nine closed boxes with coins and perhaps one skin. The player has one set of keys, and can get two more for
// rewarded ads.
class SelectBoxPopup : public SkinPreviewPopup {
 public:
  static constexpr int KeysPerSet = 3;

  // Without a skin every box holds coins.
  void Init(const Record<SkinDTO>& skin);
  void GenerateSkin(const Record<SkinDTO>& skin);
  void DecreaseKey();
  void ResetKey();
  void SetAllBoxCellInteractable(bool enable);

  void Describe(Fields& fields) override;

  // The opener gives it its handler.
  Ref<Button> CloseBtn;

 private:
  void FillBoxes(const Record<SkinDTO>& skin);
  void Retry();
  Tween FadeButtons(float alpha);

  std::vector<Ref<BoxCell>> _boxCells;
  std::vector<Ref<KeyCell>> _keyCells;
  Ref<Button> _retryKeyBtn;
  int _keyCount = KeysPerSet;
  int _retryCount = 0;
  int _boxCount = 9;
  Ref<Group> _btnGroup;
  Tween _btnGroupFade;
  Ref<Image> _coinImage;
};

}  // namespace tumble
