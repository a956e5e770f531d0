#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "screens/popups/SkinPreviewPopup.h"

namespace tumble {

// Offers one skin for a rewarded ad. The opener gives the two buttons their handlers.
class SkinOfferPopup : public SkinPreviewPopup {
 public:
  // Shows the taken skin for a moment, rejoicing if it has been posed, and then runs `callBack`.
  Routine ShowAnimation(Action callBack);
  // Hides the popup, and takes no more requests for the skin meanwhile.
  void Decline(Action onHidden);

  void Describe(Fields& fields) override;

  Ref<Button> GetBtn;
  Ref<Button> CloseBtn;

 protected:
  Ref<tumble::Animator> _animator;

 private:
  // Takes the place of the buttons once the skin is taken.
  Ref<Node> _cheer;
};

// The gift after a cleared level.
class NormalSkinPopup : public SkinOfferPopup {
 public:
  void Init(const Record<SkinDTO>& skin);
};

// The offer of an Item skin, which is shown as it stands.
class ItemPopup : public SkinOfferPopup {
 public:
  void Init(const Record<SkinDTO>& skin);
};

}  // namespace tumble
