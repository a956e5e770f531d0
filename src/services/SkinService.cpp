/*
 * Joins the skin table of the master data with the player's own skin rows: a skin is locked as
 * long as no player row names its id. GetGachaSkin and GetLockSkinGacha pick from the locked skins
 * but grant nothing. CreatePlayerSkin grants, and the next pick then leaves that skin out.
 */
#include "services/SkinService.h"

#include <algorithm>

#include "framework/LinqExt.h"
#include "services/PlayerRecord.h"

namespace tumble {
namespace {

// Sorts its own copy of the list, and skins with equal order values keep their table order.
SkinService::Skins SortedBy(int SkinDTO::*order, SkinService::Skins skins) {
  std::ranges::stable_sort(skins, {}, [order](const auto& skin) { return (*skin).*order; });
  return skins;
}

}  // namespace

Record<SkinDTO> SkinService::GetSkinDTO(int skinId) const { return DBModel::I().Game.Skin.FindById(skinId); }

SkinService::Skins SkinService::GetSkinTypeList(SkinType type) const {
  return SortedBy(&SkinDTO::SortOrder, GetVersionUnlockSkinList(type));
}

// Filters by kind alone; no version is looked at.
SkinService::Skins SkinService::GetVersionUnlockSkinList(SkinType type) const {
  Skins skins;
  for (const auto& skin : DBModel::I().Game.Skin.Values()) {
    if (skin->Is(type)) skins.push_back(skin);
  }
  return skins;
}

bool SkinService::IsPlayerUnlock(int id) const {
  return DBModel::I().Player.PlayerSkin.FindBy(&PlayerSkinDTO::SkinId, id) != nullptr;
}

int SkinService::GetPlayerSkinListCount() const {
  return static_cast<int>(DBModel::I().Player.PlayerSkin.Values().size());
}

void SkinService::CreatePlayerSkin(int skinId) {
  if (IsPlayerUnlock(skinId)) return;
  auto& owned = DBModel::I().Player.PlayerSkin;
  PlayerSkinDTO skin;
  skin.Id = owned.CreateIndex();
  skin.SkinId = skinId;
  owned.Add(skin);
  owned.SaveAll();
}

Record<SkinDTO> SkinService::GetGachaSkin(SkinType type) const {
  const Skins offers = GetAppealOrderSkinList(type);
  // With three locked skins, a count of 1 offers the second in release order and a count of 3
  // draws at random. A negative count is taken as 0, because the cast would turn it into a huge
  // index.
  const auto declined = static_cast<size_t>(std::max(PlayerRecord().SkinAppealCount, 0));
  if (declined < offers.size()) return offers[declined];
  return LinqExt::RandomAt(GetLockedSkinList(type)).value_or(nullptr);
}

Record<SkinDTO> SkinService::GetLockSkinGacha() const {
  Skins prizes = GetLockedSkinList(SkinType::Normal);
  if (prizes.empty()) prizes = GetLockedSkinList(SkinType::Item);
  return LinqExt::RandomAt(prizes).value_or(nullptr);
}

SkinService::Skins SkinService::GetLockedSkinList(SkinType type) const {
  Skins skins = GetVersionUnlockSkinList(type);
  std::erase_if(skins, [this](const auto& skin) { return IsPlayerUnlock(skin->Id); });
  return skins;
}

SkinService::Skins SkinService::GetAppealOrderSkinList(SkinType type) const {
  return SortedBy(&SkinDTO::ReleaseOrder, GetLockedSkinList(type));
}

}  // namespace tumble
