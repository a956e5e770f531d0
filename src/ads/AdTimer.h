#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tumble {

// The overlay that counts down to an automatic interstitial. LQPopupManager runs its gauge and its text.
class AdTimer : public Component {
 public:
  // Takes the colour that the master data gives it.
  void Init();

  void Describe(Fields& fields) override;

  Ref<Image> _gageImg;
  Ref<Text> _timerText;

 private:
  Ref<Image> _videoImg;
};

}  // namespace tumble
