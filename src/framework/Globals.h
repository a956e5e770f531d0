#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"

// The fixed names, numbers and texts of the game.
namespace tumble {

namespace GlobalSceneName {
inline constexpr const char* Loading = "Loading";
inline constexpr const char* Home = "Home";
inline constexpr const char* InGame = "InGame";
inline constexpr const char* Skin = "Skin";
}  // namespace GlobalSceneName

// Topics of the message broker.
namespace GlobalEventName {
inline constexpr const char* GameOver = "GameOver";
inline constexpr const char* Clear = "Clear";
}  // namespace GlobalEventName

namespace GlobalParameter {
inline constexpr int Fps = 30;
inline constexpr int TimeOutSeconds = 30;
inline constexpr int StageMaxCount = 36;
inline constexpr int StageSheetMaxCount = 9;
// The size at which the screens are designed.
inline const Vec2 ScreenSize{640, 1136};
inline constexpr int InvalidFlagNum = -1;
inline constexpr int EventBannerScrollIntervalSeconds = 5;
inline constexpr int EventBannerScrollDurationSeconds = 1;
inline constexpr std::array FoodOffsetKeys{"FoodOffset1", "FoodOffset2", "FoodOffset3"};
inline constexpr int RankMin = 1;
inline constexpr int RankMax = 50;
inline constexpr int EventPreviousShowCount = 3;
inline constexpr int Star_01 = 1;
inline constexpr int Star_02 = 2;
inline constexpr int Star_03 = 3;
}  // namespace GlobalParameter

namespace GlobalWord {
// These three come from the settings.
std::string TENJIN_API_KEY();
std::string TermsURL();
std::string PrivacyPolicyURL();

// In place of a date: the term is open on that side.
inline constexpr const char* MasterNone = "none";
inline constexpr const char* FailDownloadMasterdataTitle = "Error";
inline constexpr const char* FailDownloadMasterdataWord = "Network is unstable...";
inline constexpr const char* NetworkErrorTitle = "通信エラー";
inline constexpr const char* NetworkErrorDesc = "通信に失敗しました\n通信状況の良いところで\nお試しください";
inline constexpr const char* OutGameEnvironmentKey = "outgame";
inline constexpr const char* ForceUpdateTitle = "Notice";
inline constexpr const char* ForceUpdateDesc = "Please update to the latest version from the store";
inline constexpr const char* ForceUpdateOkText = "OK";
inline constexpr const char* PopupGameVersionUpdateTitle = "新しいデータがあります";
inline constexpr const char* PopupGameVersionUpdateDesc = "新しいデータがあるため、タイトル画面に移動します";
inline constexpr const char* PopupGameVersionUpdateYes = "OK";
inline constexpr const char* LevelTitle = "Level.";
inline constexpr const char* ConfirmationOfTermsPopupDescription =
    "You can start playing if you agree to the following items.";
}  // namespace GlobalWord

// The ids in use come from the master table "sdk_ids".
namespace GlobalAds {
inline constexpr const char* MaxBannerId = "";
inline constexpr const char* MaxInterstitialId = "";
inline constexpr const char* MaxVideoAdsId = "";
inline constexpr const char* MaxRectangleBannerId = "";
}  // namespace GlobalAds

namespace GlobalBGMName {
inline constexpr const char* Muteki = "bgm_muteki";
inline constexpr const char* InGameNightBGM = "bgm_in_game_night_bgm";
inline constexpr const char* InGameNoonBGM = "bgm_in_game_noon_bgm";
}  // namespace GlobalBGMName

namespace GlobalSEName {
inline constexpr const char* Cheer = "cheer";
}  // namespace GlobalSEName

namespace GlobalTagName {
inline constexpr const char* Cone = "Cone";
inline constexpr const char* Skin = "Skin";
}  // namespace GlobalTagName

namespace GlobalRewardName {
inline constexpr const char* Gem = "Gem";
inline constexpr const char* Music = "Music";
}  // namespace GlobalRewardName

namespace GlobalIngameSceneName {
inline constexpr const char* In = "In";
inline constexpr const char* Out = "Out";
inline constexpr const char* Other = "Other";
}  // namespace GlobalIngameSceneName

}  // namespace tumble
