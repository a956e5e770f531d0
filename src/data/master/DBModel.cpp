#include "data/master/DBModel.h"

#include "data/master/URL.h"
#include "data/sqlite/SQLiteHelper.h"
#include "data/sqlite/SaveFileUtility.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

bool ReportUnreadable(const std::filesystem::path& file) {
  Platform::Current().Log->Report("the saved data could not be read: " + file.string());
  return false;
}

}  // namespace

Routine DBModel::Init(Action onFailed) {
  if (IsInitialize) co_return;
  CopyDataFile();
  if (!LoadPlayer()) co_await FailAndHalt(onFailed);
  IsInitialize = true;
}

Routine DBModel::Reset(Action callback, Action onFailed) {
  IsInitialize = false;
  IsCompleteLoadMasterData = false;
  co_await Init(onFailed);
  callback();
}

void DBModel::CopyDataFile() {
  const auto copy = SaveFileUtility::DataPath();
  const auto packaged = Platform::Current().Package->Read(SaveFileUtility::KeyFileName);
  if (!packaged || packaged == ReadFile(copy)) return;

  // The old copy may be the only way into the save, so the new one must first prove that it holds a key.
  const auto candidate = std::filesystem::path(copy) += ".new";
  std::error_code ignored;
  if (ReplaceFile(candidate, *packaged) && !SaveFileUtility::GetDBKey(candidate).empty()) {
    rename(candidate, copy, ignored);
  }
  remove(candidate, ignored);
}

bool DBModel::LoadPlayer() {
  if (SaveFileUtility::GetDBKey().empty()) return ReportUnreadable(SaveFileUtility::DataPath());

  // One transaction, so that a save that turns out to be unreadable is not migrated either.
  auto& sql = SQLiteHelper::I();
  const auto load = [&] { return sql.IsIntact() && Player.Init() && Player.CacheFromDB(); };
  if (sql.RunInTransaction(load) == SQLiteHelper::Define::SQLITE_OK) return true;
  return ReportUnreadable(SQLiteHelper::Define::DatabasePath());
}

}  // namespace tumble
