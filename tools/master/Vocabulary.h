/*
 * Lists the names that master data must contain, as compile-time arrays grouped by kind, for a
 * check to walk through. Each array takes its length from its entries, so a key is added in one
 * place. The entries are C strings: compare them as std::string or std::string_view, since ==
 * between two of them compares addresses. Mind the comma after each entry, because C++ joins
 * neighbouring literals, and two keys would become one long key without a compile error. The
 * formatter is off for the lists, so their lines are wrapped by hand.
 */
#pragma once

#include <array>

// The keys that the game reads. It takes a missing one for 0 or for the empty text without a word, which is
// why the check insists on each.
namespace tumble::Vocabulary {

// clang-format off
inline constexpr std::array Parameters = {
    "move_speed", "rotate_speed", "snow_increase_distance", "limit_snow_count", "boost_start_snow_count",
    "snow_ball_default_scale", "snow_ball_scale_diff", "snow_ball_rotate_speed",
    "bridge_gimmick_consume_distance", "bridge_gimmick_move_speed", "skate_water_gimmick_consume_distance",
    "skate_water_gimmick_move_speed", "skate_magma_gimmick_consume_distance",
    "skate_magma_gimmick_move_speed", "circus_magma_gimmick_consume_distance",
    "circus_magma_gimmick_move_speed", "stair_gimmick_consume_count", "stair_gimmick_move_speed",
    "slope_gimmick_consume_count", "slope_gimmick_forward_move_speed", "slope_gimmick_back_move_speed",
    "gondora_speed", "ski_jump_ski_speed", "ski_jump_power", "ski_jump_duration", "trolley_first_duration",
    "trolley_middle_duration", "trolley_last_duration", "trolley_jump_duration", "trolley_jump_power",
    "normal_goal_ball_speed", "normal_goal_consume_count", "normal_goal_rate_interval",
    "cam_follow_offset_x", "cam_follow_offset_y", "cam_follow_offset_z", "cam_aim_offset_x",
    "cam_aim_offset_y", "cam_aim_offset_z", "goal_cam_follow_offset_x", "goal_cam_follow_offset_y",
    "goal_cam_follow_offset_z", "goal_cam_aim_offset_x", "goal_cam_aim_offset_y", "goal_cam_aim_offset_z",
    "normal_goal_gim_cam_follow_offset_x", "normal_goal_gim_cam_follow_offset_y",
    "normal_goal_gim_cam_follow_offset_z", "normal_goal_gim_cam_aim_offset_x",
    "normal_goal_gim_cam_aim_offset_y", "normal_goal_gim_cam_aim_offset_z", "show_tutorial_arrow_stage",
    "random_order_coin", "random_order_normal_skin_parameter", "random_order_item_parameter",
    "random_order_start_ad", "random_release_mix_stage_order", "random_stage_queue_count",
    "default_skin_id", "default_sound_enable", "default_vibe_enable", "get_skin_coin",
    "show_normal_skin_popup_by_gift_param", "show_item_popup_by_item_param",
    "interval_auto_skin_reward_time", "get_treasure_box_item", "gameover_get_normal_coin_mult",
    "clear_bonus_rate", "clear_get_normal_coin_mult", "clear_get_bonus_coin_mult", "max_banner_ad_enabled",
    "fullscreen_ad_show_game_start_time", "fullscreen_ad_interval", "fullscreen_ad_rate",
    "reward_video_ad_result_timeout", "home_leave_ad_interval", "home_auto_ad_interval",
    "ingame_leave_ad_interval", "ingame_auto_ad_interval", "show_before_win_ad", "show_after_win_ad",
    "show_before_lose_ad", "show_after_lose_ad", "show_interval_ads_over_preparation_stage",
    "interval_tenjin_clear_event", "can_review_Android", "after_update_can_review_Android",
    "clear_count_for_review", "stage_clear_count_for_update_review"};

// A key must match letter by letter, `cs_mail_adress` included, so a new spelling has to reach the
// data and the game together with this list. The mail keys form two sets of three, one for each
// prefix, and a set needs all its parts. The tab and thumb outline colours exist for normal skins,
// special skins and items, the text colour for normal skins only.
inline constexpr std::array Words = {
    "ad_timer_color_code", "cs_mail_adress", "cs_mail_subject", "cs_mail_body",
    "delete_all_my_data_mail_adress", "delete_all_my_data_mail_subject", "delete_all_my_data_mail_body",
    "normal_skin_tab_color_code", "special_skin_tab_color_code", "item_tab_color_code",
    "normal_skin_text_color_code", "normal_skin_thumb_outline_color_code",
    "special_skin_thumb_outline_color_code", "item_thumb_outline_color_code"};

// The prefix `test_` is part of each key and has to stand in the data as well.
inline constexpr std::array AbTests = {
    "test_display_chara_name", "test_show_coin_effect_after_flag", "test_show_ad_timer"};

// `max_banner_ad_enabled` shares the prefix of these keys but belongs to Parameters.
inline constexpr std::array SdkIds = {
    "max_sdk_key", "max_banner_id", "max_interstitial_id", "max_video_ad_id", "max_rectangle_banner_id"};

// Unlike the keys above, these names are written in capitals and without underscores, and case
// counts: `bluesea` would not equal `BlueSea`.
inline constexpr std::array Backgrounds = {"Sky", "Night", "BlueSea", "GreenSea"};
// clang-format on

}  // namespace tumble::Vocabulary
