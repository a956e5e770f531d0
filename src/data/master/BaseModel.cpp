/*
 * Moves groups of tables between downloaded files, their caches and the database. Download maps
 * the payload into the caches, fills in the tables it lacked, looks for faults and only then
 * stores. The list of absent tables, renewed by each CacheFromJson, later tells SaveAllCache which
 * tables to rewrite and which to keep.
 */
#include "data/master/BaseModel.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/master/MasterAPIClient.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/Data.h"
#include "platform/Platform.h"

namespace tumble {

bool BaseModel::CacheFromDB() {
  bool isWhole = true;
  // &= does not short-circuit, so the tables after a failed one are still read.
  for (Table* table : _tables) isWhole &= table->Record2Cache();
  return isWhole;
}

std::string_view MasterTypeName(MasterType type) {
  switch (type) {
    case MasterType::Version: return "version";
    case MasterType::Game: return "game";
    default: return "none";
  }
}

Routine MasterModel::Download(std::string url, Action onFailed) {
  std::optional<MasterPayload> data;
  const PayloadCallback keep = [&](const MasterPayload& payload) { data = payload; };
  MasterAPIClient client;
  // A failed request leaves `data` empty, which is why no failure callback is needed here.
  co_await client.Get(url, keep, nullptr);

  const bool isMapped = data && CacheFromJson(*data);
  // Comes before FindFaults, so that the check sees the master as it would stand, kept tables
  // included.
  if (isMapped) std::ranges::for_each(_absent, [this](Table* table) { KeepAbsent(*table); });
  const std::vector<std::string> faults = isMapped ? FindFaults() : std::vector<std::string>();
  // In the words of tumble-master check, so that whoever made the file finds the row.
  for (const std::string& fault : faults)
    Platform::Current().Log->Report(
        fmt::format("the {} master is refused: {}", MasterTypeName(_masterType), fault));
  // FailAndHalt never returns, and that alone keeps SaveAllCache from running. The caches hold the
  // refused rows by then.
  if (!isMapped || !faults.empty() || !(IsComplete() || MayStoreIncomplete())) co_await FailAndHalt(onFailed);
  // A failed write does not reach onFailed; IsSaved tells of it.
  SaveAllCache();
}

bool MasterModel::CacheFromJson(const MasterPayload& json) {
  _absent.clear();
  try {
    for (Table* table : _tables) {
      if (!table->CacheFromJson(json)) _absent.push_back(table);
    }
    return true;
  } catch (const DataError&) {
    return false;
  }
}

std::vector<std::string> MasterModel::FindRepeatedIds() const {
  std::vector<std::string> faults;
  for (const Table* table : _tables) {
    for (const size_t row : table->RepeatedRows()) {
      faults.push_back(fmt::format(
          "{}, row {}, column id: an earlier row has this id too, and the game reads that one alone",
          table->TableName(), row));
    }
  }
  return faults;
}

bool MasterModel::SaveAllCache() {
  const auto save = [this](Table* table) {
    return std::ranges::find(_absent, table) == _absent.end() ? table->SaveAll() : table->Keep();
  };
  // all_of stops at the first table that fails, and the transaction is handed that false.
  const auto saveAll = [&] { return std::ranges::all_of(_tables, save); };
  _isSaved = SQLiteHelper::I().RunInTransaction(saveAll) == SQLiteHelper::Define::SQLITE_OK;
  return _isSaved;
}

Routine FailAndHalt(Action onFailed) {
  onFailed();
  // The condition never holds, so whoever awaits this routine stays suspended.
  co_await Until([] { return false; });
}

}  // namespace tumble
