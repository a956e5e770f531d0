#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Fields.h"

namespace tumble {

// The counter of treasure-box keys that lies over the screens.
class KeyPanel : public Component {
 public:
  void Init(int key) {
    ResetKey();
    SetKey(key);
  }

  void ResetKey() {
    for (Node* icon : keys) icon->SetActive(false);
  }

  // Only switches icons on.
  void SetKey(int key) {
    for (int i = 0; i < std::min(key, MaxKeys); ++i) keys.at(i)->SetActive(true);
  }

  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

  void Describe(Fields& fields) override { fields("keys", keys); }

 private:
  static constexpr int MaxKeys = 3;

  std::vector<Ref<Node>> keys;
};

}  // namespace tumble
