/*
 * Sets up a box as either coins or a skin, and pays out on the first click. The click flag is
 * shared with the delayed wobble, which must not start on an opened box.
 */
#include "screens/popups/BoxCell.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "framework/Service.h"

namespace tumble {
namespace {

constexpr float LongestWobbleDelay = 1;

// Normal skins and items are worn in separate slots, so equipping one leaves the other on. A skin
// of another type is only added.
void GrantAndEquip(const SkinDTO& skin) {
  Service::Skin()->CreatePlayerSkin(skin.Id);
  if (skin.Is(SkinType::Normal)) Service::Player()->SetPlayerSkinId(skin.Id);
  if (skin.Is(SkinType::Item)) Service::Player()->SetPlayerItemId(skin.Id);
}

}  // namespace

void BoxCell::Init(int coin, Action onClick, Record<SkinDTO> skin) {
  StartRoutine(PlayBoxWaitAnimation());
  // Coins win over a skin: with 50 coins and a skin, the skin is dropped and 50 is paid. A skin
  // box later adds 0 coins.
  if (coin != 0) skin = nullptr;
  _btn->OnClick().Subscribe(*this, [this, coin, onClick, skin] {
    if (std::exchange(_isClick, true)) return;
    if (skin) GrantAndEquip(*skin);
    _animator->Play("BoxOpen", nullptr);
    Service::Player()->AddCoin(coin);
    onClick();
  });
  (skin ? _skinItem : _coinItem)->SetActive(true);
  _coin->SetText(std::to_string(coin));
}

Routine BoxCell::PlayBoxWaitAnimation() {
  co_await Seconds(Random::Real(0, LongestWobbleDelay));
  // A click during the delay has already started the opening animation, which the wobble would
  // replace.
  if (!_isClick) _animator->Play("BoxWait@Roop", nullptr);
}

void BoxCell::Describe(Fields& fields) {
  fields("animator", _animator);
  fields("btn", _btn);
  fields("coin", _coin);
  fields("skin_item", _skinItem);
  fields("coin_item", _coinItem);
  fields("skin_image", _skinImage);
}

}  // namespace tumble
