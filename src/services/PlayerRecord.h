#pragma once

#include <type_traits>

#include "data/master/DBModel.h"
#include "engine/core/Math.h"

namespace tumble {

// The player's one record, which the boot guarantees before any service is asked.
inline PlayerInfoDTO& PlayerRecord() { return *DBModel::I().Player.PlayerInfo.Value(); }

inline void SavePlayerRecord() { DBModel::I().Player.PlayerInfo.SaveAll(); }

// Changes one field and saves the record.
template <class T>
void SavePlayerField(T PlayerInfoDTO::*field, std::type_identity_t<T> value) {
  PlayerRecord().*field = std::move(value);
  SavePlayerRecord();
}

// Adds to a counter, which stops at the ends of its range, and saves the record.
inline void AddToPlayerField(int PlayerInfoDTO::*field, int amount) {
  SavePlayerField(field, Truncate(static_cast<double>(PlayerRecord().*field) + amount));
}

}  // namespace tumble
