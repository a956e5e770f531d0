/*
 * Sets a node's position and rotation each frame from the total unscaled time.
 */
#include "platform/desktop/ads/HouseAdMotion.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameTime.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace tumble {

void HouseAdMotion::Describe(Fields& fields) {
  fields("float", _floatHeight);
  fields("period", _period);
  fields("spin", _degreesPerSecond);
}

void HouseAdMotion::OnFrame() {
  _elapsed += GameTime::UnscaledDelta();
  // With a period of 3, the node is highest after 0.75 seconds and back in the middle after 1.5.
  const float phase = 2 * std::numbers::pi_v<float> * _elapsed / _period;
  GetNode().SetLocalPosition(AxisY * _floatHeight * std::sin(phase));
  GetNode().SetLocalRotation(FromEuler(AxisZ * _degreesPerSecond * _elapsed));
}

}  // namespace tumble
