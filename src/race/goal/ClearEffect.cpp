/*
 * Spawns the confetti effect twice, 1.5 units to either side of the given position along x, each
 * copy turned by -90 degrees about x.
 */
#include "race/goal/ClearEffect.h"

#include "framework/ResourcesData.h"
#include "race/Templates.h"

namespace tumble {
namespace {

constexpr float SideDistance = 1.5f;
const Vec3 PointingUp{-90, 0, 0};

}  // namespace

void CreateClearEffects(Vec3 position) {
  const auto effect = LoadTemplate(ResourcesData::EffectPath, "ClearEffect");
  for (const float side : {SideDistance, -SideDistance}) {
    effect->InstantiateAt(position + AxisX * side).SetRotation(FromEuler(PointingUp));
  }
}

}  // namespace tumble
