/*
 * Turns the ad enums into text, with the enumerator's value as the index. The arrays must
 * therefore keep the order of the enums: RewardType::Skip is 1 and picks the second entry. A value
 * past the last name makes at() throw.
 */
#include "ads/AdTypes.h"

#include <array>

namespace tumble {

std::string_view NameOf(InterType type) {
  constexpr std::array Names{"None",  "StartGame", "InGameTimer", "InGameLeave", "InGameFlag",
                             "Clear", "Lose",      "HomeTimer",   "HomeLeave"};
  return Names.at(static_cast<size_t>(type));
}

std::string_view NameOf(RewardType type) {
  constexpr std::array Names{"None",       "Skip",        "GachaSkin",     "PopupItem",
                             "GachaItem",  "TreasureKey", "ClearRoulette", "PopupSkin",
                             "BoostStart", "UnlockSkin",  "LoseCoin",      "SkipLevel"};
  return Names.at(static_cast<size_t>(type));
}

std::string_view NameOf(AdsType type) {
  constexpr std::array Names{"None", "Reward", "Interstitial", "Banner", "Rectangle"};
  return Names.at(static_cast<size_t>(type));
}

}  // namespace tumble
