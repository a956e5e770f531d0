#pragma once

#include "engine/scene/Fields.h"

namespace tumble {

// One key of the treasure-box popup, lit or not.
class KeyCell : public Component {
 public:
  void ShowOnKey() { _onKey->SetActive(true); }
  void HideOnKey() { _onKey->SetActive(false); }

  void Describe(Fields& fields) override { fields("on_key", _onKey); }

 private:
  Ref<Node> _onKey;
};

}  // namespace tumble
