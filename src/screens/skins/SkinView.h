#pragma once

#include "screens/skins/SkinScrollView.h"
#include "screens/skins/SkinTabButton.h"

namespace tumble {

// The widgets of the skin scene. Only the Normal tab has content; the scene keeps the other two hidden.
class SkinView : public Component {
 public:
  void Init(const Record<SkinDTO>& skin, SkinAction changeSkinAction);

  // Fills the pages anew and turns to the one with `skin`, or to the first.
  void UpdateNormalSkinView(const Record<SkinDTO>& skin);
  void UpdateSpecialSkinView(const Record<SkinDTO>&) {}
  void UpdateItemView(const Record<SkinDTO>&) {}

  // Each shows its buttons while there is a skin left to get.
  void ShowGachaBtn();
  void ShowItemGachaBtn();

  static Color NormalColor();
  static Color SpecialColor();
  static Color ItemColor();

  void Describe(Fields& fields) override;

  Ref<Button> UnlockSkinBtn;
  Ref<Button> PurchaseSkinBtn;
  Ref<Button> UnlockItemBtn;
  Ref<Button> BackBtn;
  Ref<Text> CoinText;

 private:
  Ref<SkinScrollView> _scrollView;
  Ref<Image> _scrollPanel;
  Ref<SkinTabButton> _normalTabBtn;
  Ref<SkinTabButton> _specialTabBtn;
  Ref<SkinTabButton> _itemTabBtn;
  Ref<Node> _normalUnderOutLine;
  Ref<Node> _specialUnderOutLine;
  Ref<Node> _itemUnderOutLine;
  SkinAction _changeSkinAction;
};

}  // namespace tumble
