/*
 * Swings its node without end between rolls of 30 and -30 degrees, keeping the x and y angles that
 * it had on the first frame.
 */
#include "race/goal/SuperGoalLight.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace tumble {
namespace {

constexpr float SwingAngle = 30;
constexpr float SwingTime = 1;

}  // namespace

void SuperGoalLight::OnFirstFrame() {
  const Vec3 aim = ToEuler(GetNode().LocalRotation());
  const auto swingTo = [&](float roll) {
    return Tween::RotateLocal(GetNode(), {aim.x, aim.y, roll}, SwingTime).SetEase(Ease::InOutSine);
  };
  // Yoyo plays the pair backwards instead of restarting it, which avoids a jump.
  Tween::Sequence(*this, {swingTo(SwingAngle), swingTo(-SwingAngle)})
      .SetLoops(Tween::Forever, LoopMode::Yoyo)
      .Play();
}

}  // namespace tumble
