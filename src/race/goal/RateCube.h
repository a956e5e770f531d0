#pragma once

#include "engine/scene/Component.h"

namespace tumble {

class MeshRenderer;
class WorldText;

// One cube of the bonus row, labelled with the coin multiplier that it pays.
class RateCube : public Component {
 public:
  void Init(int index);
  float Rate() const { return _rate; }

  void Describe(Fields& fields) override;

 private:
  Ref<MeshRenderer> _renderer;
  Ref<WorldText> _rateText;
  float _rate = 1;
};

}  // namespace tumble
