#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tumble {

class WorldText;

// The name that floats above a racer, where the A/B flag allows it.
class NameCanvas : public Component {
 public:
  // From here on the label faces the camera.
  void Init(const std::string& charaName);
  void SetPlayerName(const std::string& charaName);

  void Describe(Fields& fields) override;

 private:
  Ref<WorldText> _nameText;
  Ref<Node> _camTrn;
};

}  // namespace tumble
