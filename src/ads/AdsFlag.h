#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tumble {

class MeshRenderer;

// The flag at the end of an obstacle. When the player passes it, the race asks for an interstitial.
class AdsFlag : public Component {
 public:
  // Paints the flag in the colour of that racer's lane.
  void Init(int id);

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace tumble
