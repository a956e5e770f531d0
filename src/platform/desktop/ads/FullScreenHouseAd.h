#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace tumble {

class Button;
class Image;
class Text;

// An interstitial or rewarded house ad. It counts its wait down in real time, since the game may stand still
// behind it, and keeps the keyboard from the game while it is up.
class FullScreenHouseAd : public Component {
 public:
  // Tells whether the wait was over.
  const Subject<bool>& OnClose() const { return _closed; }

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  bool HasWaited() const;
  void ShowProgress();

  float _waitSeconds = 1;
  std::vector<Ref<Button>> _closeButtons;
  std::vector<Ref<Node>> _shownWhileWaiting;
  std::vector<Ref<Node>> _shownAfterwards;
  Ref<Image> _gauge;
  Ref<Text> _secondsText;

  float _elapsed = 0;
  Subject<bool> _closed;
};

}  // namespace tumble
