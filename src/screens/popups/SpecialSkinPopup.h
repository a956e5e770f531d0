#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/popups/SkinPreviewPopup.h"
#include "screens/skins/SkinModel.h"

namespace tumble {

// Sells a Special skin at its own price.
class SpecialSkinPopup : public SkinPreviewPopup {
 public:
  // `onClick` is given the skin once it is paid for.
  void Init(const Record<SkinDTO>& skin, SkinAction onClick);

  void Describe(Fields& fields) override;

 private:
  void Buy(const Record<SkinDTO>& skin, const SkinAction& onClick, BaseAnimator* model);

  Ref<Text> _coinText;
  Ref<Button> _getCoinBtn;
};

}  // namespace tumble
