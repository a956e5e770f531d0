#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tumble {

class WorldText;

// The name that goes with a racer, where the A/B flag allows it. Of two names that would overlap, one shrinks
// away until there is room again: the one that was made later, unless that is set to come first. All shrink
// away when the race's result is shown.
class NameCanvas : public Component {
 public:
  // From here on the label faces the camera.
  void Init(const std::string& charaName);
  void SetPlayerName(const std::string& charaName);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool IsCrowdedOut() const;

  Ref<WorldText> _nameText;
  bool _comesFirst = false;
  Ref<Node> _camTrn;
  float _shownShare = 1;
  bool _isResultShown = false;
};

}  // namespace tumble
