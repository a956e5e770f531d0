/*
 * Maps a progress to its eased value, holding anything outside 0 to 1 at the nearer end. Callers
 * may therefore pass a progress that has run past the end.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace tumble {

float Eased(Ease ease, float progress) {
  constexpr float Overshoot = 1.70158f;
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InQuad: return progress * progress;
    // An "out" ease is its "in" ease turned round: 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    case Ease::OutQuad: return 1 - Eased(Ease::InQuad, 1 - progress);
    case Ease::InOutSine: return 0.5f - 0.5f * std::cos(progress * std::numbers::pi_v<float>);
    case Ease::InBack: return progress * progress * ((Overshoot + 1) * progress - Overshoot);
    case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - progress);
  }
  return progress;
}

}  // namespace tumble
