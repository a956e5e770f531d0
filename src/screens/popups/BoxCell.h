#pragma once

#include "data/tables/MasterRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/BaseAnimator.h"

namespace tumble {

// One treasure box. Its first click opens it and hands over what it holds.
class BoxCell : public Component {
 public:
  // The box holds `skin` if one is given and `coin` is 0, and else the coins.
  void Init(int coin, Action onClick, Record<SkinDTO> skin);
  // Starts the closed box's wobble after a random delay, so that the boxes are out of step.
  Routine PlayBoxWaitAnimation();
  void SetInteractableBtn(bool enable) { _btn->Interactable = enable; }
  void SetSkin(const std::shared_ptr<RenderTexture>& renderTexture) { _skinImage->Texture = renderTexture; }

  void Describe(Fields& fields) override;

 private:
  Ref<BaseAnimator> _animator;
  Ref<Button> _btn;
  bool _isClick = false;
  Ref<Text> _coin;
  Ref<Node> _skinItem;
  Ref<Node> _coinItem;
  Ref<RawImage> _skinImage;
};

}  // namespace tumble
