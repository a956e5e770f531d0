#pragma once

#include <string_view>

namespace tumble {

// Why an interstitial was asked for.
enum class InterType {
  None,
  StartGame,
  InGameTimer,
  InGameLeave,
  InGameFlag,
  Clear,
  Lose,
  HomeTimer,
  HomeLeave
};

// What a rewarded ad was watched for.
enum class RewardType {
  None,
  Skip,
  GachaSkin,
  PopupItem,
  GachaItem,
  TreasureKey,
  ClearRoulette,
  PopupSkin,
  BoostStart,
  UnlockSkin,
  LoseCoin,
  SkipLevel
};

// The kind of ad that starts to show.
enum class AdsType { None, Reward, Interstitial, Banner, Rectangle };

enum class AdZone { BannerFooter, RectPause, RectGameOver };

// The names that go into analytics events.
std::string_view NameOf(InterType type);
std::string_view NameOf(RewardType type);
std::string_view NameOf(AdsType type);

}  // namespace tumble
