/*
 * Plays through the skin screen as a player would: paging, equipping, buying and unlocking by ad.
 * The helpers read the state back from the scene itself, such as the lit page dot and the model
 * under the playing camera, while Worn asks the player service, so a test can tell when the
 * picture and the record disagree. Skins are granted before OpenSkins, so that the page starts out
 * with them.
 */
#include <fmt/core.h>

#include "engine/core/GameTime.h"
#include "race/flow/CameraManager.h"
#include "screens/popups/SpecialSkinPopup.h"
#include "screens/skins/SkinView.h"
#include "support/ScreensTest.h"

namespace tumble {
namespace {

class SkinSceneTest : public ScreensTest {
 protected:
  void OpenSkins() {
    Tap("HomePanel/SkinBtn");
    RunFrames(2);
  }

  // The cell at that place, from 1, of the page in view.
  static Node& Cell(int place) {
    return *Scenes::Find<SkinList>()->GetNode().Find(fmt::format("Cell{}", place));
  }

  void TapCell(int place) {
    Pointer::Click(Cell(place));
    RunFrames(2);
  }

  void DragPages(float pixels) {
    constexpr int Steps = 5;
    const Vec2 start = Pointer::CenterOf(NodeAt("Pages"));
    Pointer::Press(start);
    // The drag is spread over five frames, 50 pixels each for a drag of 250, so the page sees a
    // moving pointer and not a jump. The wait after the release lets the page settle. Negative
    // distances lead to later pages.
    for (int step = 1; step <= Steps; ++step) {
      Pointer::MoveTo(start + Vec2(pixels * step / Steps, 0));
      RunFrames();
    }
    Pointer::Release(start + Vec2(pixels, 0));
    RunSeconds(1.5f);
  }

  static std::string Dots() {
    std::string dots;
    for (const auto& dot : NodeAt("Dots").Children())
      dots += dot->Get<Image>()->Tint == Colors::White ? 'X' : '-';
    return dots;
  }

  static Node& Preview() {
    const auto& models = CameraManager::I()->GetPlayingCamTransform().Children();
    // Exactly one model may hang under the camera: a second would mean that the previous preview
    // was not removed on a change of skin.
    EXPECT_EQ(models.size(), 1u);
    return *models.at(0);
  }

  static int Worn() { return Service::Player()->PlayerSkinId(); }
};

TEST_F(SkinSceneTest, PagesByDraggingAndEquipsOnlyOwnedSkins) {
  // Skin 13 is alone on the third page, so cell 2 is inactive there. Once it is worn, the screen
  // opens on that page.
  Service::Skin()->CreatePlayerSkin(13);
  OpenSkins();
  EXPECT_EQ(Dots(), "X--");
  EXPECT_EQ(Preview().Name(), "Model1");
  EXPECT_EQ(Preview().Get<Animator>()->CurrentState(0).Name, "Run");
  EXPECT_EQ(Cell(2).Find("Thumbnail")->Get<Image>()->Tint, Colors::Black);
  TapCell(2);
  EXPECT_EQ(Worn(), 1);

  DragPages(-250);
  EXPECT_EQ(Dots(), "-X-");
  DragPages(-250);
  EXPECT_EQ(Dots(), "--X");
  EXPECT_FALSE(Cell(2).IsActive());
  TapCell(1);
  EXPECT_EQ(Worn(), 13);
  EXPECT_TRUE(Cell(1).Find("Selected")->IsActive());
  EXPECT_EQ(Dots(), "--X");
  // It has no template.
  EXPECT_EQ(Preview().Name(), "Default");

  Tap("NormalTab");
  EXPECT_EQ(Dots(), "X--");
  EXPECT_FALSE(Cell(1).Find("Selected")->IsActive());

  Tap("BackBtn");
  EXPECT_TRUE(Reloads());
  EXPECT_FALSE(Scenes::FindNode("SkinBg") || Scenes::Find<SkinView>());
  OpenSkins();
  EXPECT_EQ(Dots(), "--X");
}

TEST_F(SkinSceneTest, SellsTheNextSkinWhileTheCoinsLast) {
  // One coin short of two skins: 999 - 500 leaves 499, so the second tap must buy nothing.
  PlayerRecord().Coin = 2 * Price - 1;
  OpenSkins();
  EXPECT_EQ(TextAt("PurchaseSkinBtn/Amount"), "500");
  Tap("PurchaseSkinBtn");
  Tap("PurchaseSkinBtn");
  EXPECT_EQ(TextAt("Wallet/Balance"), "499");
  EXPECT_EQ(Worn(), 2);
  EXPECT_EQ(Preview().Name(), "Model2");
  EXPECT_FALSE(Owns(3));
  EXPECT_FALSE(NodeAt("PurchaseSkinBtn").Get<Button>()->Interactable);
}

TEST_F(SkinSceneTest, StandsStillUnderTheUnlockAdAndRunsOnHoweverItEnds) {
  for (int id = 1; id < NormalSkinCount; ++id) Service::Skin()->CreatePlayerSkin(id);
  OpenSkins();
  // The rewarded ending has to come last, because it grants the only skin still locked. The check
  // at the top of each round also shows that the ending before it granted nothing.
  for (const auto end :
       {&FakeAdMediation::Close, &FakeAdMediation::FailToDisplay, &FakeAdMediation::CloseAndReward}) {
    EXPECT_FALSE(Owns(NormalSkinCount));
    Tap("UnlockSkinBtn");
    EXPECT_EQ(GameTime::Scale(), 0);
    EXPECT_EQ(NewEvents(), (Texts{"Reward:UnlockSkin", "Ads:Reward"}));
    std::invoke(end, _ads);
    EXPECT_EQ(GameTime::Scale(), 1);
    RunSeconds(1);
  }
  EXPECT_EQ(Worn(), NormalSkinCount);
  EXPECT_EQ(Dots(), "--X");
  EXPECT_FALSE(Shows("UnlockSkinBtn") || Shows("PurchaseSkinBtn"));
}

TEST_F(SkinSceneTest, KeepsTheIdOfASkinThatMasterDataHasDropped) {
  // No master record has this id, so the screen falls back to the default model and the first page
  // without overwriting the stored choice.
  Service::Player()->SetPlayerSkinId(99);
  OpenSkins();
  EXPECT_EQ(Preview().Name(), "Default");
  EXPECT_EQ(Dots(), "X--");
  EXPECT_EQ(Worn(), 99);
}

TEST_F(SkinSceneTest, CellsOfLockedSkinsOfTheOtherKindsSellOrStaySecret) {
  OpenSkins();
  // A locked item skin shows its question mark and must not call back, whereas a locked special
  // skin answers the tap with its sale popup.
  Cell(1).Get<SkinCell>()->Init(Service::Skin()->GetSkinDTO(ItemSkin), [](const auto&) { ADD_FAILURE(); });
  TapCell(1);
  EXPECT_TRUE(Cell(1).Find("Question")->IsActive());

  Cell(1).Get<SkinCell>()->Init(Service::Skin()->GetSkinDTO(SpecialSkin), nullptr);
  TapCell(1);
  EXPECT_FALSE(Cell(1).Find("Question")->IsActive());
  EXPECT_TRUE(Shows("SpecialSkinPopup/Model30"));
}

}  // namespace

}  // namespace tumble
