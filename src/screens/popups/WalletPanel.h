#pragma once

#include "engine/ui/Text.h"

namespace tumble {

// The coin counter that lies over the screens.
class WalletPanel : public Component {
 public:
  void Init(int coin) { SetCoin(coin); }
  void SetCoin(int coin) { _coin->SetText(std::to_string(coin)); }
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

  void Describe(Fields& fields) override { fields("coin", _coin); }

 private:
  Ref<Text> _coin;
};

}  // namespace tumble
