/*
 * Checks how the services look rows up in the master tables, with duplicate, misspelt and absent
 * keys.
 */
#include "support/ServicesTest.h"

namespace tumble {
namespace {

using MasterLookupTest = ServicesTest;

TEST_F(MasterLookupTest, TakesTheFirstExactMatchOrADefault) {
  LQGameManager& root = StartFirstWave();
  // The row with id 2 stands first and wins over id 1, so table order decides and not the id. Case
  // matters too: "Speed" finds nothing and gives 0.
  SetTable(Masters().Parameter, R"("id", "keyword", "number")", R"([2, "speed", 3.5], [1, "speed", 5])");
  SetTable(Masters().Word, R"("id", "keyword", "text")", R"([2, "hello", "Hi"], [1, "hello", "Ho"])");
  SetTable(Masters().Field, R"("id", "name")", R"([7, "Small"], [2, "Large"])");
  SetTable(
      Masters().AbTest, R"("id", "keyword", "is_test")",
      R"([1, "test_show_ad_timer", 2], [2, "test_show_ad_timer", 0], [3, "test_display_chara_name", 0])");
  root.CasheData();

  EXPECT_EQ(Service::Param()->GetParam("speed"), 3.5f);
  EXPECT_EQ(Service::Param()->GetParam("Speed"), 0);
  EXPECT_EQ(Service::Word()->GetWord("hello"), "Hi");
  EXPECT_EQ(Service::Word()->GetWord("bye"), "");
  EXPECT_EQ(Service::Stage()->GetFieldDto(2)->Name, "Large");
  // An unknown field id falls back to the first row, here id 7.
  EXPECT_EQ(Service::Stage()->GetFieldDto(99)->Name, "Small");
  EXPECT_FALSE(Service::Stage()->GetGimmickDto(1));
  // The first row's 2 counts as on, and the later 0 for the same keyword is ignored.
  EXPECT_TRUE(Service::ABTest()->IsShowAdTimer());
  EXPECT_FALSE(Service::ABTest()->IsDisplayCharaName());
  EXPECT_FALSE(Service::ABTest()->IsShowCoinEffectAfterFlag());
}

}  // namespace
}  // namespace tumble
