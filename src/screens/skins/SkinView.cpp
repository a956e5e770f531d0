/*
 * Fills the widgets of the skin scene: it cuts the Normal skins into pages, turns to the page of
 * the given skin and updates the offer buttons. Init stores the change action first, because each
 * page carries a copy of it for its cells. A refresh reads ownership, coins and the worn skin from
 * the services, so those must be stored before UpdateNormalSkinView is called.
 */
#include "screens/skins/SkinView.h"

#include "engine/scene/Fields.h"
#include "framework/LinqExt.h"
#include "screens/skins/SkinPrice.h"

namespace tumble {
namespace {

constexpr int SkinsPerPage = 6;

}  // namespace

void SkinView::Init(const Record<SkinDTO>& skin, SkinAction changeSkinAction) {
  _changeSkinAction = std::move(changeSkinAction);
  UpdateNormalSkinView(skin);
  CoinText->SetText(std::to_string(SkinPrice()));
  // The skin is captured by value, because the parameter is a reference that may be gone by the
  // time the tab is tapped.
  _normalTabBtn->Init([this, skin] { UpdateNormalSkinView(skin); }, NormalColor(),
                      WordColor("normal_skin_text_color_code"));
  ShowGachaBtn();
}

void SkinView::UpdateNormalSkinView(const Record<SkinDTO>& skin) {
  const std::vector<Record<SkinDTO>> skins = Service::Skin()->GetSkinTypeList(SkinType::Normal);
  std::vector<SkinData> pages;
  // With 14 skins this gives pages of 6, 6 and 2, and SkinList hides the cells that a short page
  // leaves over.
  for (const auto page : LinqExt::Chunks(skins, SkinsPerPage)) {
    pages.push_back({{page.begin(), page.end()}, _changeSkinAction});
  }
  _scrollView->UpdateData(std::move(pages));
  UnlockItemBtn->GetNode().SetActive(false);

  const auto found = std::ranges::find(skins, skin);
  // Whole division turns the skin's index into its page: index 13 gives 13 / 6 = 2, the third
  // page.
  _scrollView->SelectCell(found == skins.end() ? 0 : static_cast<int>(found - skins.begin()) / SkinsPerPage);
  ShowGachaBtn();
}

void SkinView::ShowGachaBtn() {
  const bool hasOffer = Service::Skin()->GetGachaSkin(SkinType::Normal) != nullptr;
  PurchaseSkinBtn->GetNode().SetActive(hasOffer);
  UnlockSkinBtn->GetNode().SetActive(hasOffer);
  // With too few coins the button stays in view but cannot be used. This is worked out on every
  // refresh, since a purchase lowers the balance.
  PurchaseSkinBtn->Interactable = CanAffordSkin();
}

void SkinView::ShowItemGachaBtn() {
  UnlockItemBtn->GetNode().SetActive(Service::Skin()->GetGachaSkin(SkinType::Item) != nullptr);
}

Color SkinView::NormalColor() { return WordColor("normal_skin_tab_color_code"); }

Color SkinView::SpecialColor() { return WordColor("special_skin_tab_color_code"); }

Color SkinView::ItemColor() { return WordColor("item_tab_color_code"); }

void SkinView::Describe(Fields& fields) {
  fields("scroll_view", _scrollView);
  fields("scroll_panel", _scrollPanel);
  fields("normal_tab_btn", _normalTabBtn);
  fields("special_tab_btn", _specialTabBtn);
  fields("item_tab_btn", _itemTabBtn);
  fields("unlock_skin_btn", UnlockSkinBtn);
  fields("purchase_skin_btn", PurchaseSkinBtn);
  fields("unlock_item_btn", UnlockItemBtn);
  fields("back_btn", BackBtn);
  fields("coin_text", CoinText);
  fields("normal_under_out_line", _normalUnderOutLine);
  fields("special_under_out_line", _specialUnderOutLine);
  fields("item_under_out_line", _itemUnderOutLine);
}

}  // namespace tumble
