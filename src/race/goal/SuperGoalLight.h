#pragma once

#include "engine/scene/Component.h"

namespace tumble {

// A searchlight that swings from side to side over the last bonus cube.
class SuperGoalLight : public Component {
 protected:
  void OnFirstFrame() override;
};

}  // namespace tumble
