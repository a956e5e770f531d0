#include "data/tables/PlayerTables.h"

namespace tumble {

PlayerInfoDAO::PlayerInfoDAO() : PlayerBaseDAO("player_info") {
  _isSingleCol = true;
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

PlayerAnalyticsDAO::PlayerAnalyticsDAO() : PlayerBaseDAO("player_analytics") {
  _isSingleCol = true;
  SetAllColumn({{"in_game_play_count", &PlayerAnalyticsDTO::InGamePlayCount},
                {"out_game_start_up_count", &PlayerAnalyticsDTO::OutGameStartUpCount},
                {"out_game_skin_unlock_count", &PlayerAnalyticsDTO::OutGameSkinUnlockCount},
                {"app_start_count", &PlayerAnalyticsDTO::AppStartCount}});
}

PlayerSkinDAO::PlayerSkinDAO() : PlayerBaseDAO("player_skin") {
  SetAllColumn({{"skin_id", &PlayerSkinDTO::SkinId}});
}

}  // namespace tumble
