/*
 * Checks which skin is offered next, what granting one changes and how the grid is sorted. All
 * tests share a small catalogue in which the release order (B, C, A) differs from both the table
 * order and the sort order, so a mix-up of the columns shows.
 */
#include <set>

#include "services/PlayerRecord.h"
#include "support/ServicesTest.h"

namespace tumble {
namespace {

class SkinServiceTest : public ServicesTest {
 protected:
  SkinServiceTest() {
    StartServices();
    SetTable(
        Masters().Skin, R"("id", "name", "skin_type", "sort_order", "release_order")",
        R"([1, "A", 1, 5, 3], [2, "B", 1, 5, 1], [3, "C", 1, 4, 2], [4, "Hat", 2, 1, 1], [5, "Gold", 3, 1, 1])");
  }

  static std::string Offer() {
    const auto skin = Service::Skin()->GetGachaSkin(SkinType::Normal);
    return skin ? skin->Name : "nothing";
  }
};

TEST_F(SkinServiceTest, OffersByReleaseOrderAndSkipsWhatWasDeclined) {
  EXPECT_EQ(Offer(), "B");
  Service::Player()->AddSkinAppealCount();
  EXPECT_EQ(Offer(), "C");
  Service::Skin()->CreatePlayerSkin(3);
  Service::Player()->DecreaseSkinAppealCount();
  EXPECT_EQ(Offer(), "B");

  // A negative count acts like 0 and keeps offering the first skin.
  PlayerRecord().SkinAppealCount = -3;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Offer(), "B");

  // Only A and B are still locked, so a count of 2 points past the end and the offer is drawn at
  // random from both.
  PlayerRecord().SkinAppealCount = 2;
  std::set<std::string> offers;
  for (int i = 0; i < 50; ++i) offers.insert(Offer());
  EXPECT_EQ(offers, (std::set<std::string>{"A", "B"}));
}

TEST_F(SkinServiceTest, GrantsOnceAndRunsOutOfOffers) {
  SkinService& skins = *Service::Skin();
  EXPECT_TRUE(skins.GetLockSkinGacha()->Is(SkinType::Normal));
  for (const int id : {2, 2, 1, 3}) skins.CreatePlayerSkin(id);
  ASSERT_TRUE(DBModel::I().Player.PlayerSkin.Record2Cache());
  EXPECT_EQ(skins.GetPlayerSkinListCount(), 3);
  EXPECT_EQ(Offer(), "nothing");

  // Normal skins come first, then the hat. The gold skin is never offered this way, so nothing is
  // left after id 4.
  EXPECT_EQ(skins.GetLockSkinGacha()->Name, "Hat");
  skins.CreatePlayerSkin(4);
  EXPECT_FALSE(skins.GetLockSkinGacha());
}

TEST_F(SkinServiceTest, TheGridKeepsTheCatalogueOrderAmongEquals) {
  std::string names;
  for (const auto& skin : Service::Skin()->GetSkinTypeList(SkinType::Normal)) names += skin->Name;
  // A and B tie at sort order 5 and must keep their table order behind C.
  EXPECT_EQ(names, "CAB");
}

}  // namespace
}  // namespace tumble
