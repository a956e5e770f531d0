#pragma once

#include <initializer_list>
#include <vector>

#include "data/tables/BaseDAO.h"
#include "data/tables/PlayerRecords.h"
#include "engine/core/Systems.h"

namespace tumble {

// Every save of a player's table goes through here. A write that fails, because another program holds a lock
// on the file or the disk is full, is named on standard error, and the table is written again with every
// later save of a player's table and when the game goes to the background, until the file has it. Until then
// the cache holds what the player has, and only the file lags behind.
class PlayerSaves {
 public:
  static PlayerSaves& I() { return System<PlayerSaves>(); }

  // Writes the table, and those whose write failed before, in one transaction. False when that failed.
  bool Save(Table& table);
  // The last chance before the game may be ended: writes these tables and those still waiting, and waits the
  // full time for a lock. False when something is left unsaved, which is named again.
  bool SaveBeforeLeaving(std::initializer_list<Table*> tables);
  // Whether some change of the player's has not reached the file.
  bool HasUnsaved() const { return !_unsaved.empty(); }

 private:
  bool Write(std::vector<Table*> tables, bool isLastChance);
  void ReportUnsaved(std::string_view consequence) const;

  std::vector<Table*> _unsaved;
};

// A table of the player's, saved through PlayerSaves.
template <class T>
class PlayerTable : public PlayerBaseDAO<T> {
 public:
  bool SaveAll() override { return PlayerSaves::I().Save(*this); }

 protected:
  using PlayerBaseDAO<T>::PlayerBaseDAO;
};

// clang-format off
struct PlayerInfoDAO final : PlayerTable<PlayerInfoDTO> { PlayerInfoDAO(); };
struct PlayerAnalyticsDAO final : PlayerTable<PlayerAnalyticsDTO> { PlayerAnalyticsDAO(); };
struct PlayerSkinDAO final : PlayerTable<PlayerSkinDTO> { PlayerSkinDAO(); };
// clang-format on

}  // namespace tumble
