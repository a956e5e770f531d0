/*
 * Drives the popups that hand out skins and coins through the running game scene, and checks what
 * the player owns, wears and is paid afterwards. A test either starts one of the view's routines
 * with Play, wins a race, or creates a popup directly, then taps its buttons by node name and
 * answers ads through the fake ad service. Since a routine lasts as long as its offer, an inactive
 * subscription means that the offer was skipped or is over. TearDown then holds every test to the
 * same end state, with no popup counted and no render texture alive.
 */
#include <fmt/core.h>

#include "engine/render/RenderTexture.h"
#include "framework/LQPopupManager.h"
#include "framework/LQResource.h"
#include "screens/popups/ClearPopup.h"
#include "screens/popups/SelectBoxPopup.h"
#include "screens/popups/SkinOfferPopups.h"
#include "screens/popups/SpecialSkinPopup.h"
#include "screens/results/InGameView.h"
#include "support/ScreensTest.h"

namespace tumble {
namespace {

class RewardPopupsTest : public ScreensTest {
 protected:
  // Every test closes what it opens.
  void TearDown() override {
    // Popups need time to spring out after the last tap, so the counts are read only after half a
    // second.
    RunSeconds(0.5f);
    EXPECT_EQ(LQPopupManager::I()->PopupCount(), 0);
    EXPECT_EQ(RenderTexture::LiveCount(), 0);
  }

  // Starts a routine of the view, and lets its popup spring in.
  Subscription Play(Routine (InGameView::*routine)()) {
    // The view is looked up on every call because a reload replaces the scene, and with it any
    // view found earlier.
    InGameView& view = *Scenes::Find<InGameView>();
    const Subscription running = view.StartRoutine((view.*routine)());
    RunSeconds(0.5f);
    return running;
  }

  bool Ends(const Subscription& routine, float seconds = 0.5f) {
    return RunUntil([&] { return !routine.IsActive(); }, seconds);
  }

  // Opens all nine boxes, which takes two more sets of keys.
  void EmptyTheTreasure() {
    Service::Player()->SetKey(3);
    const Subscription routine = Play(&InGameView::ShowTreasurePopup);
    EXPECT_EQ(Service::Player()->Key(), 0);
    // Three keys open three boxes, so boxes 4 and 7 are the ones that find none left. Each box is
    // tapped again once open: a second tap that spent a key or paid again would upset the rest of
    // the run or the coin totals that the callers compare.
    for (int box = 1; box <= 9; ++box) {
      const std::string name = fmt::format("Box{}", box);
      if (box == 4 || box == 7) {
        // Locked until the ad has been watched.
        Tap(name);
        TapAndWatch("RetryKeyBtn");
      }
      Tap(name);
      Tap(name);
    }
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("RetryKeyBtn"));
    Tap("LeaveBtn");
    EXPECT_TRUE(Ends(routine));
  }

  void OpenClearPopup(const StageOrderDTO& order) {
    const auto source = LQResource::LoadPrefab("Prefabs/Popup/ClearPopup", LQResource::LoadType::BuildIn);
    Node& popup = source->Instantiate(&NodeAt("Popups"));
    // The prefab is instantiated here without the manager's Create, so the popup is entered in the
    // count by hand. TearDown expects that count to be back at zero.
    LQPopupManager::I()->IncreaseCount(popup);
    popup.Get<ClearPopup>()->Init(order);
    RunSeconds(0.5f);
  }
};

TEST_F(RewardPopupsTest, GiftIsDueAtEveryMultipleOfItsStep) {
  const struct {
    int Progress;
    float Step;
    bool IsOffered;
  } cases[] = {{0, 3, false}, {4, 3, false}, {3, 0, false}, {3, -3, false}, {6, 3, true}};
  // Only a positive count that is a whole multiple of a positive step makes the offer: 6 of 3
  // does, 4 of 3 does not, and neither do a count of 0 or steps of 0 and -3. An offer resets the
  // count to 0, while a skipped one leaves it as it was. Just the last case opens a popup, so the
  // single tap on DeclineBtn after the loop closes everything.
  for (const auto& each : cases) {
    Tune({{"show_normal_skin_popup_by_gift_param", each.Step}});
    Service::Player()->ResetNormalSkinParamCount();
    Service::Player()->AddToPlayerNormalSkinParamCount(each.Progress);
    EXPECT_EQ(Play(&InGameView::ShowNormalSkinPopup).IsActive(), each.IsOffered)
        << each.Progress << " of " << each.Step;
    EXPECT_EQ(Service::Player()->PlayerNormalSkinParamCount(), each.IsOffered ? 0 : each.Progress);
  }
  Tap("DeclineBtn");
}

TEST_F(RewardPopupsTest, ADeclinedGiftMovesTheOfferOnAndATakenOneIsWornInTheNextRace) {
  Tune({{"show_normal_skin_popup_by_gift_param", 1}});
  // With a step of 1 every win brings an offer, and the scene must not reload while that offer
  // waits for an answer.
  const auto winAndLeave = [this] {
    Finish("Clear");
    Tap("ClearPanel/NextBtn");
    EXPECT_FALSE(Reloads());
  };

  winAndLeave();
  EXPECT_TRUE(Shows("NormalSkinPopup/Model2"));
  EXPECT_EQ(RenderTexture::LiveCount(), 1);
  Tap("GetBtn");
  // Closing the ad without its reward grants nothing and leaves the popup open, so it can still be
  // declined.
  _ads->Close();
  Tap("DeclineBtn");
  EXPECT_FALSE(Shows("Cheer"));
  EXPECT_TRUE(Reloads());
  EXPECT_FALSE(Owns(2));

  winAndLeave();
  // Drops the events logged so far, so that the comparison after the ad sees only those of this
  // offer.
  NewEvents();
  TapAndWatch("GetBtn");
  EXPECT_EQ(NewEvents(), (Texts{"Reward:PopupSkin", "Ads:Reward"}));
  EXPECT_FALSE(Shows("GetBtn") || Shows("DeclineBtn"));
  EXPECT_TRUE(Shows("Cheer"));
  EXPECT_EQ(NodeAt("NormalSkinPopup/Model3").Get<Animator>()->CurrentState(0).Name, "Joy");
  // The cheer has to hold the scene for at least 1.4 seconds before the reload may come.
  EXPECT_FALSE(Reloads(1.4f));
  EXPECT_TRUE(Reloads());
  EXPECT_TRUE(Owns(3));
  EXPECT_EQ(PlayerRecord().SkinAppealCount, 1);
  EXPECT_TRUE(Shows("Model3"));
}

TEST_F(RewardPopupsTest, ItemOfferAsksForItsAdByItselfUnlessClosedFirst) {
  Tune({{"show_item_popup_by_item_param", 0}, {"interval_auto_skin_reward_time", 2}});
  EXPECT_FALSE(Play(&InGameView::ShowItemPopup).IsActive());

  Tune({{"show_item_popup_by_item_param", 5}});
  Subscription offer = Play(&InGameView::ShowItemPopup);
  Tap("DeclineBtn");
  // Three seconds outlast the two of the automatic request, so a timer that survived the closing
  // would show its ad by now.
  RunSeconds(3);
  EXPECT_FALSE(offer.IsActive() || _ads->Showing);

  offer = Play(&InGameView::ShowItemPopup);
  // Play has already run half a second, so the offer is 2.5 seconds old here and has asked for its
  // ad without a tap. The item is put on beside the skin, which stays at 1.
  RunSeconds(2);
  _ads->RewardAndClose();
  EXPECT_TRUE(Ends(offer, 2));
  EXPECT_TRUE(Owns(ItemSkin));
  EXPECT_EQ(Service::Player()->PlayerItemId(), ItemSkin);
  EXPECT_EQ(Service::Player()->PlayerSkinId(), 1);
}

TEST_F(RewardPopupsTest, SpecialSkinIsHandedOverOnlyWhenPaidFor) {
  const struct {
    int AtOpening;
    int AtTap;
    bool IsBought;
  } cases[] = {{SpecialPrice - 1, SpecialPrice, false},
               {SpecialPrice, SpecialPrice - 1, false},
               {SpecialPrice, SpecialPrice, true}};
  // The balance counts both when the popup opens and when the button is tapped: being one coin
  // short at either moment prevents the sale. The ids handed over are summed, so a second sale
  // from the double tap would show as twice SpecialSkin.
  for (const auto& each : cases) {
    int handedOver = 0;
    PlayerRecord().Coin = each.AtOpening;
    const Ref popup = LQPopupManager::I()->Create<SpecialSkinPopup>(Popup::SpecialSkinPopup, false);
    popup->Init(Service::Skin()->GetSkinDTO(SpecialSkin),
                [&](const Record<SkinDTO>& skin) { handedOver += skin->Id; });
    RunSeconds(0.5f);

    PlayerRecord().Coin = each.AtTap;
    Tap("BuyBtn");
    Tap("BuyBtn");
    EXPECT_EQ(handedOver, each.IsBought ? SpecialSkin : 0);
    EXPECT_EQ(Coins(), each.IsBought ? 0 : each.AtTap);
    if (!each.IsBought) Tap("SpecialSkinPopup/CloseBtn");
    // A sold popup closes by itself, the others through CloseBtn. Waiting until the reference
    // turns null also keeps the callback from outliving the local it captures.
    EXPECT_TRUE(RunUntil([&] { return !popup; }, 5));
  }
}

TEST_F(RewardPopupsTest, APreviewOfASkinWithoutAModelShowsTheDefaultOne) {
  // Works on a copy, so the shared master record keeps its real name while the copy names a model
  // that does not exist.
  auto dropped = std::make_shared<SkinDTO>(*Service::Skin()->GetSkinDTO(2));
  dropped->Name = "Model999";
  const Record<SkinDTO> skin = dropped;
  const auto expectDefault = [this](BasePopup& popup) {
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows(popup.GetNode().Name() + "/Default")) << popup.GetNode().Name();
    popup.Hide();
  };

  auto* gift = LQPopupManager::I()->Create<NormalSkinPopup>(Popup::NormalSkinPopup, false);
  gift->Init(skin);
  expectDefault(*gift);
  auto* item = LQPopupManager::I()->Create<ItemPopup>(Popup::ItemPopup, false);
  item->Init(skin);
  expectDefault(*item);
  auto* special = LQPopupManager::I()->Create<SpecialSkinPopup>(Popup::SpecialSkinPopup, false);
  special->Init(skin, [](const Record<SkinDTO>&) { ADD_FAILURE(); });
  expectDefault(*special);
}

TEST_F(RewardPopupsTest, TreasureHoldsOneSkinAndEightAmountsWhateverTheTableHas) {
  Service::Player()->SetKey(2);
  EXPECT_FALSE(Play(&InGameView::ShowTreasurePopup).IsActive());

  const struct {
    const char* Rows;
    int Paid;
  } cases[] = {{"[1, 1], [2, 2], [3, 4], [4, 8], [5, 16], [6, 32], [7, 64], [8, 128]", 255},
               {"[1, 1], [2, 10]", 44},
               {"", 0}};
  // The first table uses powers of two, so 255 can come from eight boxes only if each row is paid
  // once. Two rows are repeated in turn to fill eight boxes, 4 × 1 + 4 × 10 = 44, and an empty
  // table pays 0 but still leaves the skin to be won.
  for (const auto& each : cases) {
    SetTable(Masters().BoxCoin, R"("id", "coin")", each.Rows);
    PlayerRecord().Coin = 0;
    const int ownedBefore = Service::Skin()->GetPlayerSkinListCount();
    const int wornBefore = Service::Player()->PlayerSkinId();
    EmptyTheTreasure();
    EXPECT_EQ(Coins(), each.Paid);
    EXPECT_EQ(Service::Skin()->GetPlayerSkinListCount(), ownedBefore + 1);
    EXPECT_NE(Service::Player()->PlayerSkinId(), wornBefore);
  }
}

TEST_F(RewardPopupsTest, AnEmptyBoxDoesNotGrantTheSkin) {
  SetTable(Masters().BoxCoin, R"("id", "coin")", "");
  auto* popup = LQPopupManager::I()->Create<SelectBoxPopup>(Popup::SelectBoxPopup, false);
  popup->Init(Service::Skin()->GetSkinDTO(2));
  RunSeconds(0.5f);
  // The skin may lie in any box, so the test looks where it is and taps a different one. The key
  // is spent although that box holds nothing.
  Tap(Shows("Box1/SkinItem") ? "Box2" : "Box1");
  EXPECT_FALSE(Shows("Key3/On"));
  EXPECT_FALSE(Owns(2));
  popup->Hide();
}

TEST_F(RewardPopupsTest, TreasureWithNoSkinLeftHoldsNineAmounts) {
  // With every skin owned, the ninth box holds coins as well: 9 × 10 = 90.
  for (const auto& skin : Masters().Skin.Values()) Service::Skin()->CreatePlayerSkin(skin->Id);
  SetTable(Masters().BoxCoin, R"("id", "coin")", "[1, 10]");
  EmptyTheTreasure();
  EXPECT_EQ(Coins(), 90);
}

TEST_F(RewardPopupsTest, ClearPopupPaysItsDrawnMultipleOnceAndCountsClearsPastThePlan) {
  Tune({{"clear_get_normal_coin_mult", 2},
        {"clear_get_bonus_coin_mult", 7},
        {"show_interval_ads_over_preparation_stage", 2}});
  const struct {
    float BonusChance;
    int Multiplier;
    bool EndsInAd;
  } cases[] = {{0, 2, false}, {1, 7, true}};
  StageOrderDTO pastThePlan;
  pastThePlan.Id = 4;
  pastThePlan.Coin = 10;
  // A bonus chance of 0 or 1 takes the luck out of the draw, giving 10 × 2 = 20 and then 10 × 7 =
  // 70 coins. NextBtn is clicked twice and must still pay once. The interstitial appears only
  // after the second clear, when the count reaches the tuned 2, so the order of the cases matters.
  for (const auto& each : cases) {
    Tune({{"clear_bonus_rate", each.BonusChance}});
    PlayerRecord().Coin = 0;
    OpenClearPopup(pastThePlan);
    EXPECT_EQ(TextAt("ClearPopup/RewardBtn/Label"), fmt::format("×{}", each.Multiplier));
    TapAndWatch("ClearPopup/RewardBtn");
    RunSeconds(2);
    Pointer::Click("ClearPopup/NextBtn");
    Tap("ClearPopup/NextBtn");
    EXPECT_TRUE(Reloads());
    EXPECT_EQ(Coins(), 10 * each.Multiplier);
    EXPECT_EQ(_ads->Showing == AdFormat::Interstitial, each.EndsInAd);
  }
}

}  // namespace

}  // namespace tumble
