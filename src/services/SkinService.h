#pragma once

#include <vector>

#include "data/tables/MasterRecords.h"

namespace tumble {

// Knows which skins the player owns, grants them, and picks the one to offer next.
class SkinService {
 public:
  using Skins = std::vector<Record<SkinDTO>>;

  // Nothing for an unknown id.
  Record<SkinDTO> GetSkinDTO(int skinId) const;
  // The skins of a kind in the order of the skin grid, and in the order of the table.
  Skins GetSkinTypeList(SkinType type) const;
  Skins GetVersionUnlockSkinList(SkinType type) const;

  bool IsPlayerUnlock(int id) const;
  int GetPlayerSkinListCount() const;
  // Grants a skin and saves. Granting an owned one changes nothing.
  void CreatePlayerSkin(int skinId);

  // The first unowned skin, by release order, that the player has not declined; once all are declined, a
  // random one. Nothing when every skin of the kind is owned.
  Record<SkinDTO> GetGachaSkin(SkinType type) const;
  // The treasure box's prize: a random unowned Normal skin, else an Item, else nothing.
  Record<SkinDTO> GetLockSkinGacha() const;

 private:
  Skins GetLockedSkinList(SkinType type) const;
  Skins GetAppealOrderSkinList(SkinType type) const;
};

}  // namespace tumble
