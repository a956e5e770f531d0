#pragma once

#include "screens/home/HomePanel.h"
#include "screens/results/ClearPanel.h"
#include "screens/results/GameOverPanel.h"

namespace tumble {

class SkinOfferPopup;

// The screens of the game scene. The run controller plays the routines one after the other when a race is
// decided; each ends when the player has left its screen, or at once when it has nothing to show.
class InGameView : public Component {
 public:
  void Init(const StageOrderDTO& order) { _homePanel->Init(order); }

  Routine ShowClearPanel(StageOrderDTO order);
  Routine ShowGameOverPanel(StageOrderDTO order);
  // Offers a Normal skin for a rewarded ad when the gift progress has reached its step.
  Routine ShowNormalSkinPopup();
  // Uses up a due review request; the game has no prompt to show for it.
  void ShowReviewPopup();

  // These two are ready for a flow to use, though none does.
  Routine ShowItemPopup();
  Routine ShowTreasurePopup();

  void Describe(Fields& fields) override;

 private:
  // Lets the popup show off the skin that was just taken, and then closes it.
  void Celebrate(SkinOfferPopup& popup, Action onClosed);

  Ref<HomePanel> _homePanel;
  Ref<ClearPanel> _clearPanel;
  Ref<GameOverPanel> _gameOverPanel;
  Ref<Node> _notiIcon;
};

}  // namespace tumble
