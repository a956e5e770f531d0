/*
 * Saves the player's tables so that a failed write is carried along until one succeeds. A table's
 * SaveAll leads to PlayerSaves, whose Write joins it with the tables still waiting and writes them
 * all in one transaction. Success empties the waiting list, and failure makes the whole set the
 * new list. The constructors at the end bind the three player tables to their record fields.
 */
#include "data/tables/PlayerTables.h"

#include <algorithm>

#include "data/sqlite/SQLiteHelper.h"
#include "platform/Platform.h"

namespace tumble {

bool PlayerSaves::Save(Table& table) { return Write({&table}, false); }

bool PlayerSaves::SaveBeforeLeaving(std::initializer_list<Table*> tables) {
  // With nothing to write there is no reason to open a transaction and perhaps wait for a lock.
  if (tables.size() == 0 && !HasUnsaved()) return true;
  return Write(tables, true);
}

bool PlayerSaves::Write(std::vector<Table*> tables, bool isLastChance) {
  // With A waiting, saving B writes B and A; saving A again writes it once. The list holds plain
  // pointers, so a table has to outlive its stay there.
  for (Table* table : _unsaved) {
    if (std::ranges::find(tables, table) == tables.end()) tables.push_back(table);
  }
  // The base writes the cache; this class's own SaveAll would come back here.
  const auto write = [&] {
    // Stops at the first table that fails. Each call opens a transaction of its own inside the one
    // started below.
    return std::ranges::all_of(tables, [](Table* table) { return table->Table::SaveAll(); });
  };
  auto& sql = SQLiteHelper::I();
  const int result = isLastChance ? sql.RunInTransactionWaitingFully(write) : sql.RunInTransaction(write);
  const bool isSaved = result == SQLiteHelper::Define::SQLITE_OK;

  if (isSaved) {
    // The list still shows the state before this write, so the good news is reported only after an
    // earlier failure. Clearing it first would silence the message.
    if (HasUnsaved()) {
      Platform::Current().Log->Report("the player's progress is saved again in " +
                                      SQLiteHelper::Define::DatabasePath().string());
    }
    _unsaved.clear();
    return true;
  }
  // A failure is named when it begins, and once more when the game may be ended before the next try.
  const bool wasBehind = HasUnsaved();
  // Every table of the set waits again, even one whose own write went through, because they share
  // the transaction. The earlier state had to be read before this line, after which the list is
  // never empty.
  _unsaved = std::move(tables);
  if (isLastChance) ReportUnsaved("what was played since the last save is lost if the game ends now");
  // At most one of the two reports is made. A first failed Save is named here, a second in a row
  // stays silent, and a failure at the last chance is named each time by the line above.
  if (!wasBehind && !isLastChance) ReportUnsaved("the game tries again at the next save");
  return false;
}

void PlayerSaves::ReportUnsaved(std::string_view consequence) const {
  // Can be empty, in which case the report gives a general reason.
  const std::string& failure = SQLiteHelper::I().LastFailure();
  Platform::Current().Log->Report(
      "the player's progress could not be saved in " + SQLiteHelper::Define::DatabasePath().string() + " (" +
      (failure.empty() ? "the write was refused" : failure) + "); " + std::string(consequence));
}

PlayerInfoDAO::PlayerInfoDAO() : PlayerTable("player_info") {
  // Set for the two tables that hold a single record. The skin table, with a row for each owned
  // skin, leaves it alone.
  _isSingleCol = true;
  // Field types matter on reading: a bool is true for any stored number but 0, and a value above
  // 2147483647 fits the two int64_t times but makes ReadFields fail on an int.
  SetAllColumn({{"old_app_version", &PlayerInfoDTO::OldAppVersion, "'0.0.0'"},
                {"game_version", &PlayerInfoDTO::GameVersion},
                {"se_volume", &PlayerInfoDTO::SeVolume},
                {"bgm_volume", &PlayerInfoDTO::BgmVolume},
                {"enable_review", &PlayerInfoDTO::EnableReview},
                {"enable_noti", &PlayerInfoDTO::EnableNoti},
                {"enable_sound", &PlayerInfoDTO::EnableSound},
                {"enable_vibe", &PlayerInfoDTO::EnableVibe},
                {"key", &PlayerInfoDTO::Key},
                {"coin", &PlayerInfoDTO::Coin},
                {"is_first_review", &PlayerInfoDTO::IsFirstReview},
                {"clear_count_for_review", &PlayerInfoDTO::ClearCountForReview},
                {"is_tutorial", &PlayerInfoDTO::IsTutorial},
                {"is_push_on_appealed", &PlayerInfoDTO::IsPushOnAppealed},
                {"player_name", &PlayerInfoDTO::PlayerName},
                {"is_agree_service_terms", &PlayerInfoDTO::IsAgreeServiceTerms},
                {"last_full_screen_ad_watched_at", &PlayerInfoDTO::LastFullScreenAdWatchedAt},
                {"master_env", &PlayerInfoDTO::MasterEnv},
                {"current_stage_num", &PlayerInfoDTO::CurrentStageNum},
                {"player_skin_id", &PlayerInfoDTO::PlayerSkinId},
                {"player_normal_skin_param_count", &PlayerInfoDTO::PlayerNormalSkinParamCount},
                {"player_item_id", &PlayerInfoDTO::PlayerItemId},
                {"player_item_param_count", &PlayerInfoDTO::PlayerItemParamCount},
                {"game_started_at", &PlayerInfoDTO::GameStartedAt},
                {"is_share_my_data", &PlayerInfoDTO::IsShareMyData},
                {"is_launch_first", &PlayerInfoDTO::IsLaunchFirst},
                {"last_send_start_order_id", &PlayerInfoDTO::LastSendStartOrderId},
                {"skin_appeal_count", &PlayerInfoDTO::SkinAppealCount}});
}

PlayerAnalyticsDAO::PlayerAnalyticsDAO() : PlayerTable("player_analytics") {
  _isSingleCol = true;
  SetAllColumn({{"in_game_play_count", &PlayerAnalyticsDTO::InGamePlayCount},
                {"out_game_start_up_count", &PlayerAnalyticsDTO::OutGameStartUpCount},
                {"out_game_skin_unlock_count", &PlayerAnalyticsDTO::OutGameSkinUnlockCount},
                {"app_start_count", &PlayerAnalyticsDTO::AppStartCount}});
}

PlayerSkinDAO::PlayerSkinDAO() : PlayerTable("player_skin") {
  // SkinId refers to the skin catalogue, while the inherited id column only numbers the ownership
  // row.
  SetAllColumn({{"skin_id", &PlayerSkinDTO::SkinId}});
}

}  // namespace tumble
