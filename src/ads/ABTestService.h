#pragma once

namespace tumble {

// The A/B flags of the master data, as they stood when the service was made.
class ABTestService {
 public:
  ABTestService();

  bool IsDisplayCharaName() const { return _isDisplayCharaName; }
  bool IsShowCoinEffectAfterFlag() const { return _isShowCoinEffectAfterFlag; }
  bool IsShowAdTimer() const { return _isShowAdTimer; }

 private:
  bool _isDisplayCharaName;
  bool _isShowCoinEffectAfterFlag;
  bool _isShowAdTimer;
};

}  // namespace tumble
