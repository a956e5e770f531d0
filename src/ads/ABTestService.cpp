/*
 * Looks three keywords up in the master data once, on construction. A keyword without a row counts
 * as off, and later changes to the table go unnoticed.
 */
#include "ads/ABTestService.h"

#include "data/master/DBModel.h"

namespace tumble {
namespace {

bool IsTest(std::string_view keyword) {
  const auto row = DBModel::I().Game.AbTest.FindBy(&AbTestDTO::Keyword, keyword);
  return row && row->IsTest != 0;
}

}  // namespace

ABTestService::ABTestService()
    : _isDisplayCharaName(IsTest("test_display_chara_name")),
      _isShowCoinEffectAfterFlag(IsTest("test_show_coin_effect_after_flag")),
      _isShowAdTimer(IsTest("test_show_ad_timer")) {}

}  // namespace tumble
