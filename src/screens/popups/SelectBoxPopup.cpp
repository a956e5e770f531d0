#include "screens/popups/SelectBoxPopup.h"

#include "data/master/DBModel.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "framework/Service.h"

namespace tumble {
namespace {

constexpr int MaxRetries = 2;
constexpr float FadeSeconds = 0.3f;
const Vec3 PrizeRotation{0, 180, 0};

// The table's amounts in a random order. Too few are repeated, and an empty table gives zeros.
std::vector<int> DrawAmounts(int count) {
  std::vector<int> shuffled;
  for (const auto& row : DBModel::I().Game.BoxCoin.Values()) {
    shuffled.insert(shuffled.begin() + Random::Integer(0, static_cast<int>(shuffled.size()) + 1), row->Coin);
  }
  std::vector<int> amounts(count);
  for (int i = 0; i < count && !shuffled.empty(); ++i) amounts[i] = shuffled[i % shuffled.size()];
  return amounts;
}

}  // namespace

void SelectBoxPopup::Init(const Record<SkinDTO>& skin) {
  BeginPreview();
  if (skin) {
    GenerateSkin(skin);
  } else {
    _rawImage->GetNode().SetActive(false);
    _coinImage->GetNode().SetActive(true);
  }
  FillBoxes(skin);
  _retryKeyBtn->OnClick().Subscribe(*this, [this] {
    // The button is still there while its group fades out.
    if (_keyCount == 0) Service::Ad()->ShowRewardVideoAd(Guard([this] { Retry(); }));
  });
}

void SelectBoxPopup::GenerateSkin(const Record<SkinDTO>& skin) {
  Node& model = AddModel(skin);
  model.SetLocalPosition(Vec3(0));
  model.SetRotation(FromEuler(PrizeRotation));
}

void SelectBoxPopup::FillBoxes(const Record<SkinDTO>& skin) {
  std::vector<int> amounts = DrawAmounts(_boxCount);
  std::optional<int> skinBox;
  if (skin) {
    skinBox = Random::Integer(0, _boxCount);
    amounts.insert(amounts.begin() + *skinBox, 0);
  }
  for (int i = 0; i < _boxCount; ++i) {
    BoxCell& box = *_boxCells.at(i);
    box.Init(
        amounts[i], [this] { DecreaseKey(); }, i == skinBox ? skin : nullptr);
    if (i == skinBox) box.SetSkin(_renderTexture);
  }
}

void SelectBoxPopup::DecreaseKey() {
  _keyCells.at(--_keyCount)->HideOnKey();
  if (_keyCount > 0) return;

  if (_retryCount == MaxRetries) _retryKeyBtn->GetNode().Parent()->SetActive(false);
  SetAllBoxCellInteractable(false);
  _btnGroup->GetNode().SetActive(true);
  FadeButtons(1);
}

void SelectBoxPopup::Retry() {
  ResetKey();
  SetAllBoxCellInteractable(true);
  FadeButtons(0).OnComplete([this] { _btnGroup->GetNode().SetActive(false); });
}

// A fade-out that ran on would hide the only way out from a player who has spent the new keys already.
Tween SelectBoxPopup::FadeButtons(float alpha) {
  _btnGroupFade.Kill();
  return _btnGroupFade = Tween::Fade(*_btnGroup, alpha, FadeSeconds);
}

void SelectBoxPopup::ResetKey() {
  _keyCount = KeysPerSet;
  ++_retryCount;
  for (const auto& key : _keyCells) key->ShowOnKey();
}

void SelectBoxPopup::SetAllBoxCellInteractable(bool enable) {
  for (const auto& box : _boxCells) box->SetInteractableBtn(enable);
}

void SelectBoxPopup::Describe(Fields& fields) {
  SkinPreviewPopup::Describe(fields);
  fields("box_cells", _boxCells);
  fields("key_cells", _keyCells);
  fields("retry_key_btn", _retryKeyBtn);
  fields("btn_group", _btnGroup);
  // Not "close_btn", which the base would wire to a plain Hide.
  fields("leave_btn", CloseBtn);
  fields("coin_image", _coinImage);
}

}  // namespace tumble
