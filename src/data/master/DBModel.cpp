#include "data/master/DBModel.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "data/master/URL.h"
#include "data/sqlite/SQLiteHelper.h"
#include "data/sqlite/SaveFileUtility.h"
#include "framework/Service.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace tumble {
namespace {

// A start that would not last: the game refuses it in one line, as it does a data folder that it cannot have.
[[noreturn]] void RefuseUnwritable(std::string_view failure) {
  throw std::runtime_error(fmt::format("cannot write to the saved data {}: {}",
                                       SQLiteHelper::Define::DatabasePath().string(), failure));
}

bool ReportUnreadable(const std::filesystem::path& file, std::string_view reason = {}) {
  std::string line = "the saved data could not be read: " + file.string();
  if (!reason.empty()) line += " (" + std::string(reason) + ")";
  Platform::Current().Log->Report(line);
  return false;
}

// A save passed from player to player may carry SQL of its own, which the game takes away.
void ReportForeign(const std::vector<std::string>& objects) {
  std::string names;
  for (const std::string& object : objects) names += (names.empty() ? "" : ", ") + object;
  Platform::Current().Log->Report(
      fmt::format("the saved data {} held what this game does not make, now removed: {}",
                  SQLiteHelper::Define::DatabasePath().string(), names));
}

// Every save of this game has held the player's three tables and the player's row from its first start on:
// a save that lacks one has been damaged, and would otherwise go on as a new player.
std::optional<std::string> FindMissingPart(PlayerModel& player) {
  auto& sql = SQLiteHelper::I();
  for (const Table* table : player.Tables()) {
    if (sql.IsExistTable(table->TableName()) != SQLiteHelper::TableState::EXIST_TABLE)
      return fmt::format("it has no table {}", table->TableName());
  }
  if (sql.CountAllData(player.PlayerInfo.TableName()) == 0) return "it has no player's row";
  return std::nullopt;
}

// The package's key may replace the data folder's copy, which may be the only way into the save, only while
// nothing is lost by that: while there is no save yet, while the old copy holds no key, or when the new key
// opens the save.
bool MayReplaceKeyFile(const std::filesystem::path& candidate, const std::filesystem::path& copy) {
  const std::string key = SaveFileUtility::GetDBKey(candidate);
  if (key.empty()) return false;
  if (SQLiteHelper::IsFileEmpty() || SaveFileUtility::GetDBKey(copy).empty()) return true;
  if (SQLiteHelper::I().IsReadableWith(key)) return true;
  Platform::Current().Log->Report("the game's own key does not open the saved data, so the key in " +
                                  copy.string() + " stays");
  return false;
}

}  // namespace

Routine DBModel::Init(Action onFailed) {
  if (IsInitialize) co_return;
  RefuseTooLongPath();
  CopyDataFile();
  if (!LoadPlayer()) co_await FailAndHalt(onFailed);
  RefuseUnwritableSave();
  IsInitialize = true;
}

void DBModel::RefuseTooLongPath() {
  const auto file = SQLiteHelper::Define::DatabasePath();
  const size_t longest = SQLiteConnection::LongestPath();
  if (file.native().size() <= longest) return;
  const std::string folder = file.parent_path().string();
  throw std::runtime_error(
      fmt::format("cannot use the data folder {}: its path is too long for the database, "
                  "whose file {} may have a path of at most {} bytes",
                  folder, file.filename().string(), longest));
}

void DBModel::RefuseUnwritableSave() {
  // What the game writes is tried, and undone. A full disk or another program's lock may pass off, and until
  // then the player plays on and the game saves later, as it does whenever a save fails.
  auto& sql = SQLiteHelper::I();
  const auto write = [&] {
    return std::ranges::all_of(Player.Tables(), [](const Table* table) { return table->WriteTrial(); });
  };
  if (sql.RunAndUndo(write) != SQLiteHelper::Define::SQLITE_OK && !sql.MayFailurePassOff())
    RefuseUnwritable(sql.LastFailure().empty() ? "the write was refused" : sql.LastFailure());
}

Routine DBModel::Reset(Action callback, Action onFailed) {
  IsInitialize = false;
  IsCompleteLoadMasterData = false;
  co_await Init(onFailed);
  callback();
}

Routine DBModel::LoadMasterData(std::string env, Action onFailed) {
  co_await Version.Download(GetMasterDownloadUrl(env, MasterType::Version), onFailed);

  // A stored master that lacks a table, or that an earlier build took with faults, is downloaded again, even
  // where its version was recorded.
  VersionService& versions = *Service::Version();
  if (!versions.ShouldUpdateGameMaster() && Game.CacheFromDB() && Game.IsComplete() &&
      Game.FindFaults().empty()) {
    versions.RefreshAppVersion();
  } else {
    co_await Game.Download(GetMasterDownloadUrl(env, MasterType::Game), onFailed);
    // After a failed rewrite this start plays from memory, and after an incomplete master it plays what
    // there is. Recording nothing keeps the reason for the download alive for the next one.
    if (Game.IsSaved() && Game.IsComplete()) {
      Service::Player()->SetGameVersion(versions.GetGameMasterVersion());
      versions.RefreshAppVersion();
    }
  }
  IsCompleteLoadMasterData = true;
}

std::string DBModel::GetMasterDownloadUrl(std::string_view env, MasterType type) {
  if (type == MasterType::Version) return URL::CLOUD_FRONT_ROOT() + URL::VersionMasterPath(env);
  if (!URL::IsPerRelease(env)) return URL::CLOUD_FRONT_ROOT() + URL::GameMasterPath(env, "");
  // Without a released version the address names no file, and the download fails as it should.
  const auto released = Service::Version()->GetReleasedMasterEntity();
  return URL::CLOUD_FRONT_ROOT() + URL::GameMasterPath(env, released ? released->AppVersion : "");
}

void DBModel::CopyDataFile() {
  const auto copy = SaveFileUtility::DataPath();
  const auto packaged = Platform::Current().Package->Read(SaveFileUtility::KeyFileName);
  if (!packaged || packaged == ReadFile(copy, SaveFileUtility::KeyFileMaxBytes)) return;

  const auto candidate = std::filesystem::path(copy) += ".new";
  std::error_code ignored;
  if (ReplaceFile(candidate, *packaged) && MayReplaceKeyFile(candidate, copy))
    rename(candidate, copy, ignored);
  remove(candidate, ignored);
}

bool DBModel::LoadPlayer() {
  if (SaveFileUtility::GetDBKey().empty()) return ReportUnreadable(SaveFileUtility::DataPath());

  // One transaction, so that a save that turns out to be unreadable is not migrated either. A file without
  // any table yet is a first start.
  auto& sql = SQLiteHelper::I();
  std::optional<std::string> damage;
  std::optional<std::vector<std::string>> foreign;
  const auto load = [&] {
    if (!sql.IsIntact()) return false;
    if (sql.CountTables() > 0) damage = FindMissingPart(Player);
    // Before the player's tables are touched, on which a trigger, a view or an index could act.
    if (!damage) foreign = sql.DropForeignObjects();
    return foreign && Player.Init() && Player.CacheFromDB() && Player.PlayerInfo.Value();
  };
  if (sql.RunInTransaction(load) == SQLiteHelper::Define::SQLITE_OK) {
    if (!foreign->empty()) ReportForeign(*foreign);
    return true;
  }
  // An older save gains its new columns here, which a file that may only be read does not take.
  if (!damage && sql.WasReadOnly()) RefuseUnwritable(sql.LastFailure());
  return ReportUnreadable(SQLiteHelper::Define::DatabasePath(), damage.value_or(sql.LastFailure()));
}

}  // namespace tumble
